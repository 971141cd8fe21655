#pragma once
// A folder whose disk is full, made one of two ways: a tmpfs mounted over it
// with only `room` bytes (needs the right to mount), or a limit on the size of
// the files this process writes (setrlimit). Lifted when it goes.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>

enum class FullDiskKind { SmallTmpfs, FileSizeLimit };

inline const char *FullDiskName(FullDiskKind kind)
{
    return kind == FullDiskKind::SmallTmpfs ? "SmallTmpfs" : "FileSizeLimit";
}

class FullDisk
{
public:
    FullDisk(FullDiskKind kind, QString folder) : FKind(kind), FFolder(std::move(folder)) {}
    ~FullDisk()
    {
        Lift();
        if (FMounted)
            ::umount2(QFile::encodeName(FFolder).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Writes `earlier` to earlierPath while there is room, then leaves about
    // `room` bytes for anything else; false where neither way is open here.
    bool Fill(const QByteArray &earlier, const QString &earlierPath, qint64 room)
    {
        if (FKind == FullDiskKind::SmallTmpfs) {
            const QByteArray options =
                "size=" + QByteArray::number(((earlier.size() + 4095) / 4096) * 4096 + room);
            FMounted = ::mount("tmpfs", QFile::encodeName(FFolder).constData(), "tmpfs",
                               MS_NOSUID | MS_NODEV, options.constData()) == 0;
            if (!FMounted)
                return false;
        }
        QFile file(earlierPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(earlier) != earlier.size())
            return false;
        file.close();
        if (FKind == FullDiskKind::FileSizeLimit) {
            ::getrlimit(RLIMIT_FSIZE, &FSaved);
            rlimit limit = FSaved;
            limit.rlim_cur = rlim_t(room);
            FPreviousSignal = std::signal(SIGXFSZ, SIG_IGN); // EFBIG instead of ending the process
            FLimited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            return FLimited;
        }
        return true;
    }

    void Lift()
    {
        if (!FLimited)
            return;
        ::setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FPreviousSignal);
        FLimited = false;
    }

private:
    FullDiskKind FKind;
    QString FFolder;
    bool FMounted = false;
    bool FLimited = false;
    rlimit FSaved{};
    void (*FPreviousSignal)(int) = SIG_DFL;
};
