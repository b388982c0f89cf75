/*
 * Builds the archiver's test data in a temporary program folder: kontrah.dbf at the top of its
 * Dane folder, in Biuro.firma and in Inne, each with other rows. Also provides helpers that write
 * a file, open a table, read a tree into a map and compare two trees with diff.
 */
#include "archiver/DaneTestowe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Creates the folder with its parents, then a kontrah.dbf table with one 20-character NAZWA
// column. Appends and posts one record per name.
void tabela(const QString& folder, const std::vector<std::string>& nazwy) {
    QDir().mkpath(folder);
    const std::string f = folder.toStdString();
    dbf::Table::Create(f, "kontrah.dbf", {dbf::Character("NAZWA", 20)});
    dbf::Table t;
    t.Open(f, "kontrah.dbf");
    for (const std::string& nazwa : nazwy) {
        t.Append();
        t.SetText("NAZWA", nazwa);
        t.Post();
    }
}

} // namespace

DaneTestowe::DaneTestowe() {
    tabela(dane(), {"Górna"});
    tabela(dane() + QStringLiteral("/Biuro.firma"), {"Firma 1", "Firma 2"});
    tabela(dane() + QStringLiteral("/Inne"), {"Inna"});
}

void DaneTestowe::zapisz(const QString& wzgledna, const QByteArray& bajty) const {
    // Missing parent folders are created first, so a path such as Dane/.ukryty can be written. An
    // existing file is truncated.
    QDir().mkpath(QFileInfo(sciezka(wzgledna)).absolutePath());
    QFile f(sciezka(wzgledna));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bajty);
}

dbf::Table DaneTestowe::otworz(const QString& wDanych) const {
    const QFileInfo info(dane() + QLatin1Char('/') + wDanych);
    dbf::Table t;
    t.Open(info.absolutePath().toStdString(), info.fileName().toStdString());
    return t;
}

std::map<QString, QByteArray> Zawartosc(const QString& folder) {
    std::map<QString, QByteArray> pliki;
    // Hidden files are included and subfolders are walked.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        // Keys are relative to the folder, so trees in different places compare by their content
        // alone.
        pliki[QDir(folder).relativeFilePath(f.fileName())] = f.readAll();
    }
    return pliki;
}

bool TakieSame(const QString& a, const QString& b) {
    QProcess diff;
    // Needs a diff program that can be started. If it fails to run normally or exits non-zero, the
    // trees count as different.
    diff.start(QStringLiteral("diff"), {QStringLiteral("-r"), a, b});
    diff.waitForFinished();
    return diff.exitStatus() == QProcess::NormalExit && diff.exitCode() == 0;
}

} // namespace kw::test
