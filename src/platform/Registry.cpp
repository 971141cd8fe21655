/*
 * Answers registry-style lookups from one of three sources (a hash in memory, the PCI devices in
 * sysfs, the Windows registry) and reads typed values on top of them. TRegistry holds a root and
 * an optional open key, and passes both with a value name to its source. The source returns raw
 * type and bytes or nullopt, and TRegistry then checks the type and converts or throws. OpenKey
 * has to succeed before a read can find anything. The sysfs source scans the devices again on each
 * value read, so two reads may see different buses.
 */
#include "platform/Registry.h"
#include "platform/Registry_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Strips backslashes at both ends, so "\Software\A\" and "Software\A" name the same key. Inner
// ones stay, and a key of nothing but backslashes becomes empty.
QString NormalKey(const QString &key)
{
    QString k = key;
    while (k.startsWith(QLatin1Char('\\')))
        k.remove(0, 1);
    while (k.endsWith(QLatin1Char('\\')))
        k.chop(1);
    return k;
}

QString DataTypeError(const QString &name)
{
    //: %1 is the name of a registry value.
    return QCoreApplication::translate("TRegistry", "Invalid data type for '%1'").arg(name);
}

constexpr int kConfigBytes = 64;

} // namespace

// --- In memory

QString TMemoryRegistry::Path(TRootKey root, const QString &key)
{
    // The root's number keeps equal keys under different roots apart: LocalMachine is 2, so
    // "\Software\A" becomes "2:software\a".
    return QString::number(int(root)) + QLatin1Char(':') + NormalKey(key).toLower();
}

void TMemoryRegistry::AddKey(TRootKey root, const QString &key)
{
    // operator[] inserts an empty key when there is none and leaves the values of an existing one
    // alone.
    d->FKeys[Path(root, key)];
}

void TMemoryRegistry::SetValue(TRootKey root, const QString &key, const QString &name,
                               TRegValue value)
{
    // Makes the key if needed, even when FCreatable is off, and replaces a value whose name
    // differs only in case.
    d->FKeys[Path(root, key)].insert(name.toLower(), std::move(value));
}

bool TMemoryRegistry::KeyExists(TRootKey root, const QString &key) const
{
    // Parents are not implied: after adding "A\B", "A" does not exist.
    return d->FKeys.contains(Path(root, key));
}

bool TMemoryRegistry::CreateKey(TRootKey root, const QString &key)
{
    // Refuses even a key that already exists; TRegistry::OpenKey asks KeyExists first, so such
    // keys still open.
    if (!d->FCreatable)
        return false;
    AddKey(root, key);
    return true;
}

std::optional<TRegValue> TMemoryRegistry::Value(TRootKey root, const QString &key,
                                                const QString &name) const
{
    const auto k = d->FKeys.constFind(Path(root, key));
    if (k == d->FKeys.constEnd())
        return std::nullopt;
    const auto v = k->constFind(name.toLower());
    if (v == k->constEnd())
        return std::nullopt;
    return *v;
}

// --- PCI bus in sysfs

const QString TSysfsPciRegistry::DriverKey = QStringLiteral("Software\\BUSWALK\\KXDRV\\Parameters");

TSysfsPciRegistry::TSysfsPciRegistry(QString devicesDir)
    : d(std::make_unique<TSysfsPciRegistryPrivate>())
{
    d->FDevicesDir = std::move(devicesDir);
}

bool TSysfsPciRegistry::KeyExists(TRootKey root, const QString &key) const
{
    // On a machine without the devices directory the driver key is missing altogether, rather than
    // present with no devices.
    return root == TRootKey::LocalMachine &&
           NormalKey(key).compare(DriverKey, Qt::CaseInsensitive) == 0 &&
           QDir(d->FDevicesDir).exists();
}

QByteArray TSysfsPciRegistry::Records(int &count) const
{
    // Device directories are named domain:bus:device.function with fixed-width
    // hexadecimal fields, so name order is bus order.
    const QStringList devices =
        QDir(d->FDevicesDir)
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    QByteArray records;
    count = 0;
    for (const QString &device : devices) {
        QFile config(d->FDevicesDir + QLatin1Char('/') + device + QStringLiteral("/config"));
        if (!config.open(QIODevice::ReadOnly))
            continue;
        const QByteArray header = config.read(kConfigBytes);
        // A device whose header cannot be read whole is left out.
        if (header.size() != kConfigBytes)
            continue;
        // Records are packed without gaps, so device i starts at byte i * 64 and the size is count
        // * 64.
        records += header;
        ++count;
    }
    return records;
}

std::optional<TRegValue> TSysfsPciRegistry::Value(TRootKey root, const QString &key,
                                                  const QString &name) const
{
    if (!KeyExists(root, key))
        return std::nullopt;
    int count = 0;
    if (name.compare(QLatin1String("NumDevices"), Qt::CaseInsensitive) == 0) {
        // Counts the headers that were read whole, not the directories, by the same rule that
        // fills PCICommonConfig.
        Records(count);
        QByteArray data(4, '\0');
        // The byte order is fixed whatever the host's: 3 devices give 03 00 00 00, which
        // ReadInteger decodes the same way.
        qToLittleEndian<quint32>(quint32(count), data.data());
        return TRegValue{REG_DWORD, data};
    }
    if (name.compare(QLatin1String("PCICommonConfig"), Qt::CaseInsensitive) == 0)
        return TRegValue{REG_BINARY, Records(count)};
    return std::nullopt;
}

// --- Windows

#ifdef Q_OS_WIN
namespace {
HKEY NativeRoot(TRootKey root)
{
    switch (root) {
    case TRootKey::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    case TRootKey::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    case TRootKey::Users:
        return HKEY_USERS;
    case TRootKey::CurrentUser:
        break;
    }
    return HKEY_CURRENT_USER;
}
} // namespace

bool TWindowsRegistry::KeyExists(TRootKey root, const QString &key) const
{
    HKEY handle = nullptr;
    // A key that exists but denies the right to query values counts as missing here.
    if (RegOpenKeyExW(NativeRoot(root), reinterpret_cast<LPCWSTR>(key.utf16()), 0, KEY_QUERY_VALUE,
                      &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

bool TWindowsRegistry::CreateKey(TRootKey root, const QString &key)
{
    HKEY handle = nullptr;
    // This call also opens a key that already exists, so true does not mean that the key is new.
    if (RegCreateKeyExW(NativeRoot(root), reinterpret_cast<LPCWSTR>(key.utf16()), 0, nullptr, 0,
                        KEY_QUERY_VALUE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

std::optional<TRegValue> TWindowsRegistry::Value(TRootKey root, const QString &key,
                                                 const QString &name) const
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(NativeRoot(root), reinterpret_cast<LPCWSTR>(key.utf16()), 0, KEY_QUERY_VALUE,
                      &handle) != ERROR_SUCCESS)
        return std::nullopt;
    const auto wname = reinterpret_cast<LPCWSTR>(name.utf16());
    DWORD type = 0, size = 0;
    std::optional<TRegValue> result;
    // The first query, without a buffer, only gets the size. The second fills the buffer and
    // updates size, so left() trims a value that has shrunk in between; one that has grown makes
    // the second query fail, and the result stays empty.
    if (RegQueryValueExW(handle, wname, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        QByteArray data(qsizetype(size), '\0');
        if (RegQueryValueExW(handle, wname, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()),
                             &size) == ERROR_SUCCESS)
            result = TRegValue{unsigned(type), data.left(qsizetype(size))};
    }
    RegCloseKey(handle);
    return result;
}
#endif

RegistrySource &DefaultRegistrySource()
{
#ifdef Q_OS_WIN
    static TWindowsRegistry source;
#else
    static TSysfsPciRegistry source;
#endif
    return source;
}

// --- TRegistry

void TRegistry::SetRootKey(TRootKey root)
{
    // Setting the same root again keeps the open key; a different root closes it, because the key
    // was opened under the old one.
    if (root == d->FRootKey)
        return;
    d->FRootKey = root;
    CloseKey();
}

bool TRegistry::OpenKey(const QString &key, bool canCreate)
{
    // Closing first means that a failed open leaves no key open, not the previous one.
    CloseKey();
    if (d->FSource.KeyExists(d->FRootKey, key) ||
        (canCreate && d->FSource.CreateKey(d->FRootKey, key)))
        d->FCurrentKey = key;
    return d->FCurrentKey.has_value();
}

int TRegistry::ReadInteger(const QString &name) const
{
    const std::optional<TRegValue> value =
        d->FCurrentKey ? d->FSource.Value(d->FRootKey, *d->FCurrentKey, name) : std::nullopt;
    if (!value)
        //: %1 is the name of a registry value.
        throw ERegistryException(
            QCoreApplication::translate("TRegistry", "Failed to get data for '%1'").arg(name));
    // The size must be checked before decoding, which reads four bytes. The result is signed: FF
    // FF FF FF reads as -1.
    if (value->Type != REG_DWORD || value->Data.size() != 4)
        throw ERegistryException(DataTypeError(name));
    return qFromLittleEndian<qint32>(value->Data.constData());
}

QByteArray TRegistry::ReadBinaryData(const QString &name, qint64 maxSize) const
{
    const std::optional<TRegValue> value =
        d->FCurrentKey ? d->FSource.Value(d->FRootKey, *d->FCurrentKey, name) : std::nullopt;
    if (!value)
        return {};
    // Other types, REG_MULTI_SZ and REG_QWORD among them, pass as plain bytes. A value of exactly
    // maxSize bytes is accepted.
    const bool textOrInteger =
        value->Type == REG_SZ || value->Type == REG_EXPAND_SZ || value->Type == REG_DWORD;
    if (textOrInteger || value->Data.size() > maxSize)
        throw ERegistryException(DataTypeError(name));
    return value->Data;
}

TMemoryRegistry::TMemoryRegistry() : d(std::make_unique<TMemoryRegistryPrivate>()) {}

TMemoryRegistry::~TMemoryRegistry() = default;

void TMemoryRegistry::SetCreatable(bool creatable)
{
    d->FCreatable = creatable;
}

TSysfsPciRegistry::~TSysfsPciRegistry() = default;

// The source is kept by reference and not owned, so it must outlive this object. The root starts
// as CurrentUser, so the PCI driver's key needs SetRootKey(LocalMachine) first.
TRegistry::TRegistry(RegistrySource &source) : d(new TRegistryPrivate{source}) {}

TRegistry::~TRegistry() = default;

TRootKey TRegistry::RootKey() const
{
    return d->FRootKey;
}

void TRegistry::CloseKey()
{
    d->FCurrentKey.reset();
}

bool TRegistry::HasCurrentKey() const
{
    return d->FCurrentKey.has_value();
}
