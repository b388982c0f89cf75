#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kw::test {

// A fresh program folder for one test: a copy of the staged program folder, or empty.
class TempProgramDir {
public:
    explicit TempProgramDir(bool copyStaged = true);
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

} // namespace kw::test
