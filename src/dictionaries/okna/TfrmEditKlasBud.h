#pragma once

#include "dictionaries/okna/TfrmEdycjaWpisu.h"

namespace kw {

// The editor of a budget classification: its code and description.
class TfrmEditKlasBud : public TfrmEdycjaWpisu {
    Q_OBJECT
public:
    explicit TfrmEditKlasBud(QWidget* parent = nullptr);
};

} // namespace kw
