#pragma once
// Read-only registry access. TRegistry reads keys and values through a
// RegistrySource: on Windows the system registry, elsewhere a source that serves
// the PCI driver's key from the PCI bus in sysfs, and in tests a source in memory.

#include "platform/platform_export.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

class TMemoryRegistryPrivate;
class TSysfsPciRegistryPrivate;
class TRegistryPrivate;

enum class TRootKey { ClassesRoot, CurrentUser, LocalMachine, Users };

// Value types with the platform's numbers (windows.h defines the same).
#ifndef REG_SZ
constexpr unsigned REG_NONE = 0;
constexpr unsigned REG_SZ = 1;
constexpr unsigned REG_EXPAND_SZ = 2;
constexpr unsigned REG_BINARY = 3;
constexpr unsigned REG_DWORD = 4;
constexpr unsigned REG_MULTI_SZ = 7;
constexpr unsigned REG_QWORD = 11;
#endif

struct PLATFORM_EXPORT TRegValue
{
    unsigned Type = 0;
    QByteArray Data;
};

class PLATFORM_EXPORT ERegistryException : public std::runtime_error
{
public:
    explicit ERegistryException(const QString &message) : std::runtime_error(message.toStdString())
    {
    }
    /// The message as given, kept by the standard exception in UTF-8.
    QString Message() const { return QString::fromStdString(what()); }
};

class PLATFORM_EXPORT RegistrySource
{
public:
    virtual ~RegistrySource() = default;
    virtual bool KeyExists(TRootKey root, const QString &key) const = 0;
    // Makes an empty key; false where that is not allowed.
    virtual bool CreateKey(TRootKey root, const QString &key) = 0;
    virtual std::optional<TRegValue> Value(TRootKey root, const QString &key,
                                           const QString &name) const = 0;
};

// Keys and values held in memory. Names ignore letter case, as the system's do.
class PLATFORM_EXPORT TMemoryRegistry : public RegistrySource
{
public:
    TMemoryRegistry();
    ~TMemoryRegistry() override;

    void AddKey(TRootKey root, const QString &key);
    void SetValue(TRootKey root, const QString &key, const QString &name, TRegValue value);
    void SetCreatable(bool creatable);

    bool KeyExists(TRootKey root, const QString &key) const override;
    bool CreateKey(TRootKey root, const QString &key) override;
    std::optional<TRegValue> Value(TRootKey root, const QString &key,
                                   const QString &name) const override;

private:
    static QString Path(TRootKey root, const QString &key);
    friend class TMemoryRegistryPrivate;
    std::unique_ptr<TMemoryRegistryPrivate> d;
};

// The PCI driver's key served from the bus: "NumDevices" counts the devices and
// "PCICommonConfig" packs the first 64 bytes of each device's configuration
// space, in bus order. Nothing else exists and nothing can be created.
class PLATFORM_EXPORT TSysfsPciRegistry : public RegistrySource
{
public:
    static const QString DriverKey;
    explicit TSysfsPciRegistry(QString devicesDir = QStringLiteral("/sys/bus/pci/devices"));
    ~TSysfsPciRegistry() override;

    bool KeyExists(TRootKey root, const QString &key) const override;
    bool CreateKey(TRootKey, const QString &) override { return false; }
    std::optional<TRegValue> Value(TRootKey root, const QString &key,
                                   const QString &name) const override;

private:
    QByteArray Records(int &count) const;
    friend class TSysfsPciRegistryPrivate;
    std::unique_ptr<TSysfsPciRegistryPrivate> d;
};

#ifdef Q_OS_WIN
// The system registry.
class PLATFORM_EXPORT TWindowsRegistry : public RegistrySource
{
public:
    bool KeyExists(TRootKey root, const QString &key) const override;
    bool CreateKey(TRootKey root, const QString &key) override;
    std::optional<TRegValue> Value(TRootKey root, const QString &key,
                                   const QString &name) const override;
};
#endif

// The source for this platform's real registry.
PLATFORM_EXPORT RegistrySource &DefaultRegistrySource();

class PLATFORM_EXPORT TRegistry
{
public:
    explicit TRegistry(RegistrySource &source);
    ~TRegistry();

    TRootKey RootKey() const;
    void SetRootKey(TRootKey root);
    // Opens key, making it first when canCreate allows; false when it is not open.
    bool OpenKey(const QString &key, bool canCreate);
    void CloseKey();
    bool HasCurrentKey() const;

    // A 32-bit integer value. Raises "Failed to get data for '%s'" when the
    // value cannot be read and "Invalid data type for '%s'" when it is no integer.
    int ReadInteger(const QString &name) const;
    // The bytes of a value that is not a string or an integer, at most maxSize of
    // them: a larger value raises "Invalid data type for '%s'", as does a string
    // or integer. A missing value reads as no bytes.
    QByteArray ReadBinaryData(const QString &name, qint64 maxSize) const;

private:
    friend class TRegistryPrivate;
    std::unique_ptr<TRegistryPrivate> d;
};
