#pragma once

#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"
#include "support/ScriptedQuestions.h"

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace kw::test {

// Answers the program's message boxes from the script of ScriptedQuestions, in order; logic
// given this object as its Pytania is answered from the same script.
class ScriptedMessages : public ScriptedQuestions {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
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
