/*
 * Implements Pytania from a script: expected messages are answered in the order registered, and
 * file questions go to registered handlers. Every shown message is recorded, and expectations
 * still left are reported when the object is destroyed.
 */
#include "support/ScriptedQuestions.h"

namespace kw::test {

ScriptedQuestions::~ScriptedQuestions() {
    EXPECT_TRUE(expected_.empty())
        << expected_.size() << " expected message(s) not shown, "
        << "first: " << (expected_.empty() ? "" : expected_.front().text.toStdString());
}

ScriptedQuestions& ScriptedQuestions::expect(const QString& text, const QString& caption,
                                             Odpowiedz answer) {
    expected_.push_back({text, caption, answer});
    return *this;
}

ScriptedQuestions& ScriptedQuestions::expectAny(const QString& caption, Odpowiedz answer) {
    expected_.push_back({{}, caption, answer, true});
    return *this;
}

ScriptedQuestions&
ScriptedQuestions::onFile(std::function<WyborPliku(const ZapytanieOPlik&)> handler) {
    files_.push_back(std::move(handler));
    return *this;
}

Odpowiedz ScriptedQuestions::Pokaz(const Komunikat& k) {
    // The message is recorded before the check, so shown() also holds unexpected messages, which
    // get their default answer.
    shown_.push_back(k);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected message box: [" << k.tytul.toStdString() << "] "
                      << k.tekst.toStdString();
        return k.domyslna;
    }
    const Expected e = expected_.front();
    expected_.pop_front();
    // expectAny skips the text, but the caption is still compared.
    if (!e.anyText) {
        EXPECT_EQ(k.tekst.toStdString(), e.text.toStdString());
    }
    EXPECT_EQ(k.tytul.toStdString(), e.caption.toStdString());
    return e.answer;
}

WyborPliku ScriptedQuestions::WybierzPlik(const ZapytanieOPlik& z) {
    if (files_.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << z.tytul.toStdString();
        return {};
    }
    auto handler = files_.front();
    // The last handler is never removed, so it answers every later file question.
    if (files_.size() > 1)
        files_.pop_front();
    return handler(z);
}

} // namespace kw::test
