#pragma once

namespace kw {

// Shows the hourglass for as long as it lives; a no-op without a GUI application.
class KursorKlepsydry {
public:
    KursorKlepsydry();
    ~KursorKlepsydry();
    KursorKlepsydry(const KursorKlepsydry&) = delete;
    KursorKlepsydry& operator=(const KursorKlepsydry&) = delete;

private:
    bool ustawiony_ = false;
};

} // namespace kw
