#pragma once
// Recorded /proc files of several machines, in tests/data/proc.

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray ProcFixture(const QString &name)
{
    QFile file(QStringLiteral(SETUP_TEST_DATA "/proc/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}
