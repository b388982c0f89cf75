/*
 * Routes the program's global responders for messages, modal windows and file dialogs either to
 * failing defaults or to a script. ScriptedMessages and ScriptedModals take over responders when
 * built and put the failing ones back when destroyed, so their lifetimes bound the scripted part
 * of a test.
 */
#include "support/ScriptedUi.h"

namespace kw::test {

void installFailingResponders() {
    UstawResponderKomunikatow([](const Komunikat& k) {
        ADD_FAILURE() << "Unexpected message box: [" << k.tytul.toStdString() << "] "
                      << k.tekst.toStdString();
        return k.domyslna;
    });
    UstawObslugeOkien([](const QString& klasa) -> ObslugaOkna {
        return [klasa](QDialog&) {
            ADD_FAILURE() << "Unexpected modal window: " << klasa.toStdString();
            // Returning Rejected lets the program carry on as if the window had been closed.
            return static_cast<int>(QDialog::Rejected);
        };
    });
    UstawObslugePlikow([](const ZapytanieOPlik& z) {
        ADD_FAILURE() << "Unexpected file dialog: " << z.tytul.toStdString();
        return WyborPliku{};
    });
}

void ScriptedUiEnvironment::SetUp() {
    installFailingResponders();
}

ScriptedMessages::ScriptedMessages() {
    // Only the message responder is replaced; file questions keep going to whatever ScriptedModals
    // or the failing default installed.
    UstawResponderKomunikatow([this](const Komunikat& k) { return Pokaz(k); });
}

ScriptedMessages::~ScriptedMessages() {
    // Resets all three responders, windows and files included, so a ScriptedModals must be
    // destroyed first; the tests declare it after ScriptedMessages.
    installFailingResponders();
}

ScriptedModals::ScriptedModals() {
    UstawObslugeOkien([this](const QString& klasa) -> ObslugaOkna {
        return [this, klasa](QDialog& okno) {
            // The window is counted before the lookup, so unexpected windows show up in count()
            // too.
            ++counts_[klasa];
            auto it = handlers_.find(klasa);
            if (it == handlers_.end() || it->second.empty()) {
                ADD_FAILURE() << "Unexpected modal window: " << klasa.toStdString();
                return static_cast<int>(QDialog::Rejected);
            }
            auto handler = it->second.front();
            // The last handler of a class stays and serves every later opening.
            if (it->second.size() > 1)
                it->second.pop_front();
            return handler(okno);
        };
    });
    UstawObslugePlikow([this](const ZapytanieOPlik& z) {
        if (files_.empty()) {
            ADD_FAILURE() << "Unexpected file dialog: " << z.tytul.toStdString();
            return WyborPliku{};
        }
        auto handler = files_.front();
        if (files_.size() > 1)
            files_.pop_front();
        return handler(z);
    });
}

ScriptedModals::~ScriptedModals() {
    installFailingResponders();
}

ScriptedModals& ScriptedModals::on(const QString& className, std::function<int(QDialog&)> h) {
    handlers_[className].push_back(std::move(h));
    return *this;
}

ScriptedModals& ScriptedModals::onFile(std::function<WyborPliku(const ZapytanieOPlik&)> h) {
    files_.push_back(std::move(h));
    return *this;
}

int ScriptedModals::count(const QString& className) const {
    const auto it = counts_.find(className);
    return it == counts_.end() ? 0 : it->second;
}

} // namespace kw::test
