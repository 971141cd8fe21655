#include "cardmodel/TextSource.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

std::optional<QByteArray> FileTextSource::ReadFile(const QString &path, qsizetype maxBytes) const
{
    QFile file(path);
    if (maxBytes < 0 || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte past the cap tells an over-long file from one that just fits.
    // Read a piece at a time rather than into a buffer of the cap's size: the
    // conflict notes read these small files on every keystroke.
    QByteArray data;
    char piece[16 * 1024];
    while (data.size() <= maxBytes) {
        const qint64 read =
            file.read(piece, qMin<qint64>(qint64(sizeof piece), maxBytes + 1 - data.size()));
        if (read <= 0)
            break;
        data.append(piece, qsizetype(read));
    }
    if (data.size() > maxBytes)
        return std::nullopt;
    return data;
}

QStringList FileTextSource::ListDir(const QString &dir, const QString &nameFilter) const
{
    return QDir(dir).entryList({nameFilter}, QDir::System | QDir::Files | QDir::NoDotAndDotDot,
                               QDir::Name);
}

void MemoryTextSource::SetFile(const QString &path, const QByteArray &contents)
{
    FFiles.insert(path, contents);
}

void MemoryTextSource::SetDirEntries(const QString &dir, const QStringList &names)
{
    FDirs.insert(dir, names);
}

std::optional<QByteArray> MemoryTextSource::ReadFile(const QString &path, qsizetype maxBytes) const
{
    const auto it = FFiles.constFind(path);
    if (it == FFiles.constEnd() || it->size() > maxBytes)
        return std::nullopt;
    return *it;
}

QStringList MemoryTextSource::ListDir(const QString &dir, const QString &nameFilter) const
{
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(nameFilter));
    QStringList names;
    for (const QString &name : FDirs.value(dir))
        if (match.match(name).hasMatch())
            names.append(name);
    return names;
}
