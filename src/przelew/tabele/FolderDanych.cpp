/*
 * Prepares the data folder at start. It creates the folder, then copies a blank table from the
 * program folder for each of the five tables that is not there yet. utworzZWzorca skips any
 * existing file, so a table holding data is never replaced. The batch table is copied from the
 * transfer schema's blank, like the history.
 */
#include "przelew/tabele/FolderDanych.h"

#include "platform/Paths.h"
#include "przelew/tabele/PlikiTabel.h"
#include "przelew/tabele/Schemat.h"

#include <QDir>

namespace kw {
namespace {

void utworzZWzorca(const Foldery& foldery, const QString& folder, const QString& plik,
                   const SchematTabeli& schemat) {
    if (PlikIstnieje(folder, plik))
        return;
    // A copy that fails is ignored here; the table stays missing.
    KopiujPlik(ZnajdzPlik(foldery.program, schemat.plikWzorcowy), ZnajdzPlik(folder, plik));
}

} // namespace

void PrzygotujFolderDanych(const Foldery& foldery) {
    QDir().mkpath(foldery.dane);
    utworzZWzorca(foldery, foldery.kontrahenci, PlikTabeli::Kontrahenci, SchematKontrahentow());
    utworzZWzorca(foldery, foldery.dane, PlikTabeli::Historia, SchematPrzelewu());
    utworzZWzorca(foldery, foldery.dane, PlikTabeli::Zbiorowka, SchematPrzelewu());
    utworzZWzorca(foldery, foldery.dane, PlikTabeli::Tytuly, SchematTytulow());
    utworzZWzorca(foldery, foldery.dane, PlikTabeli::KlasBud, SchematKlasBud());
}

} // namespace kw
