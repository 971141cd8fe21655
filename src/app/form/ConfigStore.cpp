/*
 * Values pass between a map and the file as INI text, which QSettings parses or formats only in a
 * temporary folder. Load copies the file's bytes there and reads out each key; Save fills an empty
 * copy, takes its bytes and hands them to SaveFile. Nothing is merged with the old file, so a
 * caller changing one value starts from the map Load gave.
 */
#include "app/form/ConfigStore.h"

#include "cardmodel/SafeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A configuration of a few paths; anything much larger is not ours.
constexpr qsizetype MaxConfigBytes = 256 * 1024;

// QSettings reads and writes its INI text on a private copy, where nothing
// else can lie in its way.
class PrivateCopy
{
public:
    // The pointer belongs to this object and is null when the copy could not be written in full.
    QSettings *Open(const QByteArray &bytes)
    {
        if (!FDir.isValid())
            return nullptr;
        QFile file(FDir.filePath(QStringLiteral("copy.conf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return nullptr;
        // Buffered bytes must reach the file before QSettings reads it by name.
        file.close();
        FSettings.emplace(file.fileName(), QSettings::IniFormat);
        return &*FSettings;
    }
    QByteArray Bytes()
    {
        FSettings->sync();
        QFile file(FSettings->fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Declared first so that it is destroyed last: the QSettings destructor may still write into
    // this folder.
    QTemporaryDir FDir;
    std::optional<QSettings> FSettings;
};

} // namespace

namespace ConfigStore {

QString FilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/orvex/tx7q-setup.conf");
}

std::optional<QVariantMap> Load()
{
    const ReadResult read = ReadRegularFile(FilePath(), MaxConfigBytes);
    if (read.Status == ReadStatus::Missing)
        return QVariantMap();
    if (read.Status != ReadStatus::Read)
        return std::nullopt;
    PrivateCopy copy;
    QSettings *settings = copy.Open(read.Bytes);
    if (!settings || settings->status() != QSettings::NoError)
        return std::nullopt;
    QVariantMap values;
    for (const QString &key : settings->allKeys())
        values.insert(key, settings->value(key));
    return values;
}

bool Save(const QVariantMap &values)
{
    const QString path = FilePath();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    PrivateCopy copy;
    QSettings *settings = copy.Open({});
    if (!settings)
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings->setValue(it.key(), it.value());
    // Bytes() syncs first, so the status checked next also covers writing the values to the copy.
    const QByteArray bytes = copy.Bytes();
    if (settings->status() != QSettings::NoError)
        return false;
    return SaveFile(path,
                    [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

} // namespace ConfigStore
