#pragma once

#include "dbf/Table.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>

namespace kw::test {

// A program folder whose data folder holds a table of the same name three times: at the top,
// in a company folder and in another subfolder, each with other rows.
class DaneTestowe {
public:
    DaneTestowe();

    QString program() const { return dir_.path(); }
    QString dane() const { return dir_.filePath(QStringLiteral("Dane")); }
    QString sciezka(const QString& wzgledna) const { return dir_.filePath(wzgledna); }
    void zapisz(const QString& wzgledna, const QByteArray& bajty) const;

    // Holds a table as the main program does (a shared open) for as long as it lives.
    dbf::Table otworz(const QString& wDanych) const;

private:
    QTemporaryDir dir_;
};

// Every file below a folder with its bytes, by relative path: two folders are equal when these are.
std::map<QString, QByteArray> Zawartosc(const QString& folder);

// `diff -r`: true when the two trees hold the same files with the same bytes.
bool TakieSame(const QString& a, const QString& b);

} // namespace kw::test
