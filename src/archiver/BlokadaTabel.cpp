#include "archiver/BlokadaTabel.h"

#include "archiver/PlikiDanych.h"

#include <QFile>
#include <QFileInfo>

namespace kw {

BlokadaTabel::BlokadaTabel(const QStringList& pliki) {
    for (const QString& plik : pliki) {
        if (CzyTabela(plik))
            zablokuj(plik);
    }
}

void BlokadaTabel::zablokuj(const QString& plik) {
    const QFileInfo info(plik);
    dbf::Table tabela;
    try {
        tabela.Open(QFile::encodeName(info.absolutePath()).toStdString(),
                    QFile::encodeName(info.fileName()).toStdString(),
                    {.exclusive = true, .readOnly = true});
        tabele_.push_back(std::move(tabela));
    } catch (const dbf::Error& blad) {
        // A damaged or unreadable table is nobody's: it is copied as it stands, and a copy that
        // fails is reported by the copy itself.
        if (blad.kind() == dbf::ErrorKind::InUse)
            zajete_.append(plik);
    }
}

} // namespace kw
