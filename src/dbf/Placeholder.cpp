namespace kw::dbf {}
