#pragma once

#include <cstdint>

namespace kw {

// Pixels held within a range no paper reaches, so absurd values cannot overflow a coordinate.
int OgraniczPiksele(std::int64_t v);
// Forms are laid out in 1/600 inch; rounded halves to even, as the printer's own driver does.
int JednostkiNaPiksele(std::int64_t jednostki, int rozdzielczosc);
int MilimetryNaPiksele(int mm, int rozdzielczosc);

} // namespace kw
