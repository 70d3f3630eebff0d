#pragma once
// This process's peak resident memory, as the tests that bound what a read
// or a send may cost hold it.
#include <QByteArray>
#include <QFile>

namespace Orvanti::app::testing {

// In KiB, since the process started or the last reset.
inline long peak_resident_kib() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Brings the peak down to what is resident now, so that what follows is
// measured on its own and not hidden under an earlier test's peak.
inline void reset_peak_resident() {
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

}  // namespace Orvanti::app::testing
