/*
 * Serves files, lines and directory names through one interface, either from the real file system
 * or from memory. The file source passes reads to the SafeFiles functions and listings to QDir.
 * The memory source answers from two tables that SetFile and SetDirEntries must fill beforehand.
 */
#include "cardmodel/TextSource.h"

#include "cardmodel/SafeFiles.h"

#include <QDir>
#include <QRegularExpression>

std::optional<QByteArray> FileTextSource::ReadFile(const QString &path, qsizetype maxBytes) const
{
    // A negative limit gives nothing, before the file is touched.
    if (maxBytes < 0)
        return std::nullopt;
    ReadResult read = ReadRegularFile(path, maxBytes);
    if (read.Status != ReadStatus::Read)
        return std::nullopt;
    // Moved because a member of a local is not moved on return by itself; the bytes would be
    // copied.
    return std::move(read.Bytes);
}

bool FileTextSource::ForEachLine(const QString &path, qsizetype maxLineBytes,
                                 const std::function<bool(QByteArrayView)> &f) const
{
    return ForEachRegularFileLine(path, maxLineBytes, f);
}

QStringList FileTextSource::ListDir(const QString &dir, const QString &nameFilter) const
{
    // QDir::System is needed for device files such as /dev/ttyS0, which Files alone leaves out.
    // Sorting is by text, so ttyS10 comes before ttyS2.
    return QDir(dir).entryList({nameFilter}, QDir::System | QDir::Files | QDir::NoDotAndDotDot,
                               QDir::Name);
}

void MemoryTextSource::SetFile(const QString &path, const QByteArray &contents)
{
    // A second call for the same path replaces the contents.
    FFiles.insert(path, contents);
}

void MemoryTextSource::SetDirEntries(const QString &dir, const QStringList &names)
{
    FDirs.insert(dir, names);
}

std::optional<QByteArray> MemoryTextSource::ReadFile(const QString &path, qsizetype maxBytes) const
{
    const auto it = FFiles.constFind(path);
    // A file of exactly maxBytes is still returned.
    if (it == FFiles.constEnd() || it->size() > maxBytes)
        return std::nullopt;
    return *it;
}

bool MemoryTextSource::ForEachLine(const QString &path, qsizetype maxLineBytes,
                                   const std::function<bool(QByteArrayView)> &f) const
{
    const auto it = FFiles.constFind(path);
    if (it == FFiles.constEnd())
        return false;
    const QByteArrayView text(*it);
    // Only text ended by a newline counts as a line: "a\nb" yields "a" alone.
    for (qsizetype start = 0, end; (end = text.indexOf('\n', start)) >= 0; start = end + 1) {
        const QByteArrayView line = text.sliced(start, end - start);
        // An overlong line is passed over without calling f, and the loop goes on.
        if (line.size() <= maxLineBytes && !f(line))
            break;
    }
    // True also when f stopped early; false is kept for an unknown path.
    return true;
}

QStringList MemoryTextSource::ListDir(const QString &dir, const QString &nameFilter) const
{
    // The converted pattern must match the whole name, so "ttyS*" does not find "xttyS0".
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(nameFilter));
    QStringList names;
    // An unknown directory gives an empty list; names keep the order they were set in.
    for (const QString &name : FDirs.value(dir))
        if (match.match(name).hasMatch())
            names.append(name);
    return names;
}
