#include "platform/Postep.h"

namespace kw {
namespace {

class Cichy : public Postep {
public:
    void Krok(const QString&, int, int) override {}
    bool Przerwano() override { return false; }
};

} // namespace

Postep& BezPostepu() {
    static Cichy cichy;
    return cichy;
}

} // namespace kw
