#pragma once
// What the installed-cards listing reads for each device on the PCI bus.

#include "setupctrls/setupctrls_export.h"

#include <cstdint>

// The common (type-0) header of a device's PCI configuration space: 64 bytes,
// little-endian fields.
struct SETUPCTRLS_EXPORT PCI_COMMON_CONFIG
{
    std::uint16_t VendorID;
    std::uint16_t DeviceID;
    std::uint16_t Command;
    std::uint16_t Status;
    std::uint8_t RevisionID;
    std::uint8_t ProgIf;
    std::uint8_t SubClass;
    std::uint8_t BaseClass;
    std::uint8_t CacheLineSize;
    std::uint8_t LatencyTimer;
    std::uint8_t HeaderType;
    std::uint8_t BIST;
    std::uint32_t BaseAddresses[6];
    std::uint32_t CIS;
    std::uint16_t SubVendorID;
    std::uint16_t SubSystemID;
    std::uint32_t ROMBaseAddress;
    std::uint8_t CapabilitiesPtr;
    std::uint8_t Reserved1[3];
    std::uint32_t Reserved2;
    std::uint8_t InterruptLine;
    std::uint8_t InterruptPin;
    std::uint8_t MinimumGrant;
    std::uint8_t MaximumLatency;
};
static_assert(sizeof(PCI_COMMON_CONFIG) == 64);
using PPCI_COMMON_CONFIG = const PCI_COMMON_CONFIG *;

// The maker's PCI vendor identifier.
constexpr std::uint16_t MakerVendorID = 0x5C7A;
