#pragma once

#include "platform/MessageBox.h"
#include "platform/ModalRunner.h"

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace kw::test {

// Answers message boxes from a script, in order. A box that nobody expected fails the test.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();

    // Expects the next box to have this text and caption and answers it.
    ScriptedMessages& expect(const QString& text, const QString& caption,
                             Odpowiedz answer = Odpowiedz::Ok);
    // Every box shown so far, in order.
    const std::vector<Komunikat>& shown() const { return shown_; }
    bool allAnswered() const { return expected_.empty(); }

private:
    struct Expected {
        QString text, caption;
        Odpowiedz answer;
    };
    std::deque<Expected> expected_;
    std::vector<Komunikat> shown_;
};

// Handlers for modal windows by class name; a window with no handler fails the test.
class ScriptedModals {
public:
    ScriptedModals();
    ~ScriptedModals();
    ScriptedModals& on(const QString& className, std::function<int(QDialog&)> handler);
    // Handled once per registration, in order, for windows opened more than once.
    ScriptedModals& onFile(std::function<WyborPliku(const ZapytanieOPlik&)> handler);
    int count(const QString& className) const;

private:
    std::map<QString, std::deque<std::function<int(QDialog&)>>> handlers_;
    std::map<QString, int> counts_;
    std::deque<std::function<WyborPliku(const ZapytanieOPlik&)>> files_;
};

// Installs responders that fail on any box or modal window a test did not script.
class ScriptedUiEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
};

void installFailingResponders();

} // namespace kw::test
