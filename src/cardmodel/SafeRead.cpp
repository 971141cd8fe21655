#include "cardmodel/SafeFiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype PieceBytes = 16 * 1024;

// Opens path for reading only when it is a regular file. It is looked at
// before it is opened, as opening a device can act on it, and again once open,
// as another file may have taken the name. A FIFO never blocks the open.
int OpenRegular(const QString &path, ReadResult &result)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        result.Status =
            errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
        result.Why = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        result.Status = ReadStatus::NotRegular;
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.Status = ReadStatus::Unreadable;
        result.Why = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.Status = ReadStatus::NotRegular;
        return -1;
    }
    return fd;
}

// One piece; 0 at the end, -1 with errno on failure.
qsizetype ReadPiece(int fd, char *into, qsizetype size)
{
    for (;;) {
        const ssize_t n = ::read(fd, into, size_t(size));
        if (n >= 0 || errno != EINTR)
            return qsizetype(n);
    }
}

} // namespace

ReadResult ReadRegularFile(const QString &path, qsizetype maxBytes)
{
    ReadResult result;
    const int fd = OpenRegular(path, result);
    if (fd < 0)
        return result;
    // /proc files report no size, so the reading stops one byte past the cap,
    // a piece at a time rather than into a buffer of the cap's size.
    char piece[PieceBytes];
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const qsizetype n = ReadPiece(fd, piece, qMin(PieceBytes, maxBytes + 1 - bytes.size()));
        if (n < 0) {
            result.Status = ReadStatus::Unreadable;
            result.Why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        bytes.append(piece, n);
    }
    ::close(fd);
    if (bytes.size() > maxBytes) {
        result.Status = ReadStatus::TooLarge;
        return result;
    }
    result.Status = ReadStatus::Read;
    result.Bytes = std::move(bytes);
    return result;
}

bool ForEachRegularFileLine(const QString &path, qsizetype maxLineBytes,
                            const std::function<bool(QByteArrayView)> &f)
{
    ReadResult opened;
    const int fd = OpenRegular(path, opened);
    if (fd < 0)
        return false;
    char piece[PieceBytes];
    QByteArray line;
    bool skipping = false; // inside a line past the limit
    bool going = true;
    qsizetype n = 0;
    while (going && (n = ReadPiece(fd, piece, PieceBytes)) > 0) {
        QByteArrayView rest(piece, n);
        while (going && !rest.isEmpty()) {
            const qsizetype end = rest.indexOf('\n');
            const QByteArrayView part = end < 0 ? rest : rest.first(end);
            if (!skipping && line.size() + part.size() <= maxLineBytes)
                line.append(part);
            else
                skipping = true;
            if (end < 0)
                break;
            if (!skipping)
                going = f(line);
            line.clear();
            skipping = false;
            rest = rest.sliced(end + 1);
        }
    }
    ::close(fd);
    return n >= 0;
}
