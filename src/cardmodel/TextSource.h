// Where the program reads what the running system says about itself (/proc and
// /dev). Behind an interface so that tests feed recorded machines instead.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TextSource
{
public:
    virtual ~TextSource() = default;
    // The whole file, or nothing when it cannot be read or is longer than
    // maxBytes: a system file that large is not one we understand.
    virtual std::optional<QByteArray> ReadFile(const QString &path, qsizetype maxBytes) const = 0;
    // Each complete line (without its newline) until f returns false; lines
    // over maxLineBytes are skipped, so a table of any length is read with
    // only what f keeps. False when the file cannot be read.
    virtual bool ForEachLine(const QString &path, qsizetype maxLineBytes,
                             const std::function<bool(QByteArrayView)> &f) const = 0;
    // Names (not paths) of the entries of dir that match a wildcard such as "ttyS*".
    virtual QStringList ListDir(const QString &dir, const QString &nameFilter) const = 0;
};

// The real files, regular ones only (a FIFO or a device in a file's place is
// not read), opened so that none can block.
class FileTextSource : public TextSource
{
public:
    std::optional<QByteArray> ReadFile(const QString &path, qsizetype maxBytes) const override;
    bool ForEachLine(const QString &path, qsizetype maxLineBytes,
                     const std::function<bool(QByteArrayView)> &f) const override;
    QStringList ListDir(const QString &dir, const QString &nameFilter) const override;
};

// Files and directory entries held in memory.
class MemoryTextSource : public TextSource
{
public:
    void SetFile(const QString &path, const QByteArray &contents);
    void SetDirEntries(const QString &dir, const QStringList &names);

    std::optional<QByteArray> ReadFile(const QString &path, qsizetype maxBytes) const override;
    bool ForEachLine(const QString &path, qsizetype maxLineBytes,
                     const std::function<bool(QByteArrayView)> &f) const override;
    QStringList ListDir(const QString &dir, const QString &nameFilter) const override;

private:
    QHash<QString, QByteArray> FFiles;
    QHash<QString, QStringList> FDirs;
};
