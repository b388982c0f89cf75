#pragma once

#include "platform/Komunikat.h"

#include <functional>

class QWidget;

namespace kw {

// Every message box of the program passes here, so that tests can answer them.
Odpowiedz PokazKomunikat(const Komunikat& komunikat, QWidget* rodzic = nullptr);

// The program's standard boxes: " BŁĄD !", " INFORMACJA", " PYTANIE" (Yes/No, No the default).
void PokazBlad(const QString& tekst, QWidget* rodzic = nullptr);
void PokazInformacje(const QString& tekst, QWidget* rodzic = nullptr);
void PokazUwage(const QString& tekst, const QString& tytul = QStringLiteral("UWAGA !"),
                QWidget* rodzic = nullptr);
bool Zapytaj(const QString& tekst, const QString& tytul = QStringLiteral(" PYTANIE"),
             QWidget* rodzic = nullptr);

// Replaces the real boxes; an empty function restores them.
using ResponderKomunikatow = std::function<Odpowiedz(const Komunikat&)>;
void UstawResponderKomunikatow(ResponderKomunikatow responder);

} // namespace kw
