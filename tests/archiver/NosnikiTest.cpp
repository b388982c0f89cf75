/*
 * Tests CzyNosnikWymienny against a fake sysfs tree in a temporary folder, where disk sda is
 * marked fixed and disk sdb removable. Each case pairs a mount point and a source device with the
 * expected answer. A partition or disk whose disk flag reads 1 counts as removable, and so does
 * anything mounted under the desktop media folders, whatever its device. The root on a fixed disk,
 * a tmpfs source and an unknown device elsewhere do not count.
 */
#include "archiver/Nosniki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// The sysfs layout: /sys/class/block/NAME links to the device's folder; a partition's folder
// lies inside its disk's, which holds the flag.
class Sysfs {
public:
    Sysfs() {
        dysk("sda", "0");
        dysk("sdb", "1");
        QDir().mkpath(klasa());
    }
    QString klasa() const { return dir_.filePath("class/block"); }

private:
    // Creates the disk folder with one partition folder inside it, writes the removable flag, then
    // links both names from the class folder, so that a partition resolves into its disk's folder.
    void dysk(const QString& nazwa, const QByteArray& wymienny) {
        const QString folder = dir_.filePath("devices/" + nazwa);
        QDir().mkpath(folder + '/' + nazwa + '1');
        QFile flaga(folder + "/removable");
        flaga.open(QIODevice::WriteOnly);
        flaga.write(wymienny + '\n');
        // Needed here because dysk runs from the constructor before the constructor's own mkpath
        // call.
        QDir().mkpath(klasa());
        QFile::link(folder, klasa() + '/' + nazwa);
        QFile::link(folder + '/' + nazwa + '1', klasa() + '/' + nazwa + '1');
    }

    // The whole fake tree is removed when the Sysfs object is destroyed.
    QTemporaryDir dir_;
};

TEST(Nosniki, ARemovableMediumIsKnownByItsDiskOrWhereTheDesktopMountedIt) {
    const Sysfs sysfs;
    const std::vector<std::tuple<QString, QString, bool>> przypadki = {
        {"/", "/dev/sda1", false},
        {"/mnt/pendrive", "/dev/sdb1", true},
        {"/mnt/pendrive", "/dev/sdb", true},
        {"/media/jan/PENDRIVE", "/dev/sda1", true},
        {"/run/media/jan/PENDRIVE", "/dev/sdc1", true},
        {"/tmp", "tmpfs", false},
        {"/mnt/brak", "/dev/sdz1", false},
    };
    for (const auto& [punkt, urzadzenie, wymienny] : przypadki)
        EXPECT_EQ(CzyNosnikWymienny(punkt, urzadzenie, sysfs.klasa()), wymienny)
            << punkt.toStdString() << " " << urzadzenie.toStdString();
}

} // namespace
} // namespace kw::test
