#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kw {

// A field whose text did not fit where the template prints it, and what was printed of it.
struct ObcietePole {
    QString kod;
    QStringList wydrukowane; // row by row
};
using ZglaszanieObciec = std::function<void(const ObcietePole&)>;

} // namespace kw
