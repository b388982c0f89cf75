// The main window's tables: prepared and opened at start, reorganised on request, closed at exit.
#include "app/main/TFrmMain.h"

#include "batch/okna/TZbiorowkaFrm.h"
#include "platform/okna/OknoPostepu.h"
#include "przelew/tabele/Tabele.h"

namespace kw {

void TFrmMain::przygotujTabele() {
    // An automatic run shows no window, not even progress; a half-converted table is no use,
    // so conversions cannot be stopped.
    OknoPostepu okno(QStringLiteral("Konwersja danych"), this, Przerywanie::Niemozliwe);
    Postep& postep = srodowisko_.TrybAutomatyczny() ? BezPostepu() : okno;
    PrzygotujFolderDanych(foldery_);
    UsunPrzestarzalePliki(foldery_);
    KonwertujStareUklady(foldery_, pytania_, postep);
    try {
        OtworzKontrahentow(apKontrahe, foldery_);
    } catch (const dbf::Error& e) {
        pytania_.Blad(e);
    }
    KonwersjaCudzyslowow(foldery_, pytania_, postep);
    try {
        OtworzHistorie(apHistOper, foldery_);
    } catch (const dbf::Error& e) {
        pytania_.Blad(e);
    }
}

void TFrmMain::zamknijTabele() {
    apKontrahe.Close();
    apHistOper.Close();
    apPaczka.Close();
}

void TFrmMain::BitBtn3Click() {
    OknoPostepu postep(QStringLiteral("Porządkowanie danych"), this);
    Porzadkowanie(foldery_, {apKontrahe, apHistOper, zbiorowka_ ? &zbiorowka_->Tabela() : nullptr},
                  pytania_, postep);
}

} // namespace kw
