#pragma once

#include "dictionaries/okna/TfrmEdycjaWpisu.h"

namespace kw {

// The editor of a payment title: its two lines.
class TfrmEditTytulem : public TfrmEdycjaWpisu {
    Q_OBJECT
public:
    explicit TfrmEditTytulem(QWidget* parent = nullptr);
};

} // namespace kw
