#pragma once

#include <QString>

namespace kw {

// Whether a mounted device is removable: its disk says so in sysfs (`sysBlock` is
// /sys/class/block), or the desktop mounted it where it mounts media it found plugged in.
bool CzyNosnikWymienny(const QString& punktMontowania, const QString& urzadzenie,
                       const QString& sysBlock = QStringLiteral("/sys/class/block"));

// The folder of the first mounted removable medium, where a floppy drive used to be; empty when
// none is plugged in.
QString PierwszyNosnikWymienny();

// Whether the medium found at start is still mounted there; a folder left behind by a medium
// pulled out would take the copy onto the system disk.
bool NadalZamontowany(const QString& punktMontowania);

// The CD writer the burning program can reach ("/dev/sr0"); empty when there is no optical
// drive or no burning program, and the CD option is then not offered.
QString NagrywarkaCD(const QString& sysBlock = QStringLiteral("/sys/class/block"));

// Starts writing the folder onto the disc in `nagrywarka` and does not wait for it: the
// burning program reports itself. Returns false when it could not be started.
bool NagrajPlyte(const QString& folder, const QString& nagrywarka);

} // namespace kw
