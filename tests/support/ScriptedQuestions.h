#pragma once

#include "platform/Pytania.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace kw::test {

// Answers what logic asks from a script, in order. A message or a file question that nobody
// expected fails the test.
class ScriptedQuestions : public Pytania {
public:
    ScriptedQuestions() = default;
    ~ScriptedQuestions() override;

    // Expects the next message to have this text and caption and answers it.
    ScriptedQuestions& expect(const QString& text, const QString& caption,
                              Odpowiedz answer = Odpowiedz::Ok);
    // Expects the next message under this caption, whatever its text (an engine's or a
    // system's words).
    ScriptedQuestions& expectAny(const QString& caption, Odpowiedz answer = Odpowiedz::Ok);
    // Answers file questions, once per registration, the last one again and again.
    ScriptedQuestions& onFile(std::function<WyborPliku(const ZapytanieOPlik&)> handler);
    // Every message shown so far, in order.
    const std::vector<Komunikat>& shown() const { return shown_; }
    bool allAnswered() const { return expected_.empty(); }

    Odpowiedz Pokaz(const Komunikat& komunikat) override;
    WyborPliku WybierzPlik(const ZapytanieOPlik& zapytanie) override;

private:
    struct Expected {
        QString text, caption;
        Odpowiedz answer;
        bool anyText = false;
    };
    std::deque<Expected> expected_;
    std::vector<Komunikat> shown_;
    std::deque<std::function<WyborPliku(const ZapytanieOPlik&)>> files_;
};

} // namespace kw::test
