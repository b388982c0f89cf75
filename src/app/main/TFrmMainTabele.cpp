// The main window's tables: prepared and opened at start, reorganised on request, closed at exit.
#include "app/main/TFrmMain.h"

#include "batch/okna/TZbiorowkaFrm.h"
#include "platform/okna/OknoPostepu.h"
#include "przelew/tabele/Tabele.h"

namespace kw {

void TFrmMain::przygotujTabele() {
    PrzygotujFolderDanych(foldery_);
    UsunPrzestarzalePliki(foldery_);
    KonwertujStareUklady(foldery_, pytania_);
    try {
        OtworzKontrahentow(apKontrahe, foldery_);
    } catch (const dbf::Error& e) {
        pytania_.Blad(e);
    }
    // An automatic run shows no window, not even progress.
    OknoPostepu okno(QStringLiteral("Konwersja danych"), this, Przerywanie::Niemozliwe);
    KonwersjaCudzyslowow(foldery_, pytania_, srodowisko_.TrybAutomatyczny() ? BezPostepu() : okno);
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
