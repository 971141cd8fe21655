// Reading and writing files named by the user or found on the machine so that
// nothing waits forever, nothing half-written takes a file's place and nothing
// that was not a file is replaced by one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

// Puts what write writes on the device at path. A regular file (or one a link
// leads to, the link kept) is replaced only once every byte is on the disk,
// through a temporary file beside it that SIGTERM and SIGINT remove; a
// character device or a FIFO is written in place. False, with the system's
// reason in why, when write returns false or any byte could not be placed.
bool SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write,
              QString *why = nullptr);
// The same onto this process's standard output, whatever it is.
bool SaveToStandardOutput(const std::function<bool(QIODevice &)> &write, QString *why = nullptr);
// The same onto a descriptor already open for writing, written in place.
bool SaveToDescriptor(int fd, const std::function<bool(QIODevice &)> &write,
                      QString *why = nullptr);

// How long a save waits for a program to open a FIFO for reading.
inline constexpr int FifoReaderWaitMs = 3000;

enum class ReadStatus { Read, Missing, NotRegular, TooLarge, Unreadable };
struct ReadResult
{
    ReadStatus Status = ReadStatus::Missing;
    QByteArray Bytes; // when Read
    QString Why;      // the system's reason when Unreadable
};

// A regular file of at most maxBytes, opened so that it cannot block: a FIFO,
// a device or a folder in its place is refused without being opened for long.
ReadResult ReadRegularFile(const QString &path, qsizetype maxBytes);

// Calls f with each complete line of a regular file, without its newline, until
// f returns false. Lines longer than maxLineBytes are skipped; a last line
// without a newline may have been cut short and is left out. False when the
// file is not a regular file or cannot be read.
bool ForEachRegularFileLine(const QString &path, qsizetype maxLineBytes,
                            const std::function<bool(QByteArrayView)> &f);
