// Where the program reads what the running system says about itself (/proc and
// /dev). Behind an interface so that tests feed recorded machines instead.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class TextSource
{
public:
    virtual ~TextSource() = default;
    // The whole file, or nothing when it cannot be read or is longer than
    // maxBytes: a system file that large is not one we understand.
    virtual std::optional<QByteArray> ReadFile(const QString &path, qsizetype maxBytes) const = 0;
    // Names (not paths) of the entries of dir that match a wildcard such as "ttyS*".
    virtual QStringList ListDir(const QString &dir, const QString &nameFilter) const = 0;
};

// The real files. /proc files report no size, so reading stops at the cap.
class FileTextSource : public TextSource
{
public:
    std::optional<QByteArray> ReadFile(const QString &path, qsizetype maxBytes) const override;
    QStringList ListDir(const QString &dir, const QString &nameFilter) const override;
};

// Files and directory entries held in memory.
class MemoryTextSource : public TextSource
{
public:
    void SetFile(const QString &path, const QByteArray &contents);
    void SetDirEntries(const QString &dir, const QStringList &names);

    std::optional<QByteArray> ReadFile(const QString &path, qsizetype maxBytes) const override;
    QStringList ListDir(const QString &dir, const QString &nameFilter) const override;

private:
    QHash<QString, QByteArray> FFiles;
    QHash<QString, QStringList> FDirs;
};
