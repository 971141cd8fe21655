#pragma once
// Not part of the library's interface: the data behind Registry.h.

#include "platform/Registry.h"

class TMemoryRegistryPrivate
{
public:
    QHash<QString, QHash<QString, TRegValue>> FKeys;
    bool FCreatable = true;
};

class TSysfsPciRegistryPrivate
{
public:
    QString FDevicesDir;
};

class TRegistryPrivate
{
public:
    RegistrySource &FSource;
    TRootKey FRootKey = TRootKey::CurrentUser;
    std::optional<QString> FCurrentKey{};
};
