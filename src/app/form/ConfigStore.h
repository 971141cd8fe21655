// The few values the program remembers between runs, in the user's
// configuration folder as QSettings would keep them (INI text). Read and
// written here rather than by QSettings, which would wait forever on a FIFO in
// the file's place or a folder in its lock file's: only a regular file is read
// or replaced, and nothing waits on a lock.
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace ConfigStore {

// ~/.config/orvex/tx7q-setup.conf, or where XDG_CONFIG_HOME points.
QString FilePath();

// Every value; empty when there is no file yet, nullopt when the file is there
// but is no regular file or cannot be read.
std::optional<QVariantMap> Load();

// Writes values in the file's place, which must be a regular file or none;
// false when it cannot be kept.
bool Save(const QVariantMap &values);

} // namespace ConfigStore
