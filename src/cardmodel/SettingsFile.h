// One card's settings as a small text file a person can read and edit (JSON,
// extension .tx7q), so that a card set up once can be opened again on the next
// machine. The field names and words are a format: never translated.
#pragma once

#include "cardmodel/CardSettings.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The format this program writes, and the newest it reads.
inline constexpr int SettingsFormatVersion = 1;
inline constexpr char SettingsFileSuffix[] = "tx7q";
inline constexpr char SettingsMimeType[] = "application/x-tx7q-settings";
// A settings file is a few hundred bytes; anything past this is not one, and is
// refused without being read whole.
inline constexpr qsizetype SettingsFileMaxBytes = 64 * 1024;

// The base address range the card takes, on the switch's 8-byte grid.
inline constexpr std::uint32_t FirstBaseAddress = 0x100;
inline constexpr std::uint32_t LastBaseAddress = 0x3F0;

// Why a file was refused: the field at fault (empty for the file as a whole),
// what is wrong with it and what is allowed there.
struct SettingsFileError
{
    QString Field;
    QString Problem;
    QString Allowed;

    // The problem and what is allowed, as sentences.
    QString Text() const;
};

struct SettingsFileResult
{
    std::optional<CardSettings> Settings; // set when the file was read
    SettingsFileError Error;              // otherwise why not
};

// Reads a file's bytes. Missing option fields keep their first settings;
// unknown fields are ignored. The settings' time and machine facts are left
// for the caller to add.
SettingsFileResult ParseSettingsFile(const QByteArray &bytes);
// Reads the named file: only a regular file of at most SettingsFileMaxBytes.
SettingsFileResult ReadSettingsFile(const QString &path);

// The file's text for the options of settings (fields in a fixed order).
QByteArray SettingsFileBytes(const CardSettings &settings);
// Written through a temporary file that replaces the named one only once
// complete; false (with the system's reason in why) leaves any earlier file as
// it was.
bool WriteSettingsFile(const QString &path, const CardSettings &settings, QString *why = nullptr);

// Whether settings can be written as they are: the base address must be one the
// file can hold (the switch may show another while its text is being typed).
std::optional<SettingsFileError> UnsavableSetting(const CardSettings &settings);

// The option fields the file holds, compared.
bool SameOptions(const CardSettings &a, const CardSettings &b);

// The levers of the card's address switch for an address, as the switch shows
// them: seven levers for the address lines 3 to 9, ON where the line is 0.
std::vector<DipSwitchLever> CardSwitchLevers(std::uint32_t address);
