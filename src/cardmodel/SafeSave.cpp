#include "cardmodel/SafeFiles.h"

#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes to a file descriptor in large pieces: the PDF writer hands over a few
// bytes at a time. Remembers the first failure; every later write fails too.
class FdDevice : public QIODevice
{
public:
    explicit FdDevice(int fd) : FFd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int Error() const { return FError; }
    bool Drain();

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (FError != 0)
            return -1;
        FBuffer.append(data, qsizetype(length));
        if (FBuffer.size() >= PieceBytes && !Drain())
            return -1;
        return length;
    }

private:
    static constexpr qsizetype PieceBytes = 64 * 1024;
    int FFd;
    int FError = 0;
    QByteArray FBuffer;
};

// A reader that went away raises SIGPIPE, which would end the program: it is
// held back here and taken, so the write just fails with EPIPE.
bool FdDevice::Drain()
{
    sigset_t pipeSet, old, pending;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    qsizetype done = 0;
    while (FError == 0 && done < FBuffer.size()) {
        const ssize_t n = ::write(FFd, FBuffer.constData() + done, size_t(FBuffer.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            FError = n < 0 ? errno : EIO;
    }
    if (FError == EPIPE && !pendingBefore) {
        const timespec now{0, 0};
        sigtimedwait(&pipeSet, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    FBuffer.clear();
    return FError == 0;
}

bool Fail(QString *why, int error)
{
    if (why)
        *why = Reason(error);
    return false;
}

bool WriteThrough(int fd, const std::function<bool(QIODevice &)> &write, QString *why)
{
    FdDevice device(fd);
    const bool written = write(device);
    if (!device.Drain() || device.Error() != 0)
        return Fail(why, device.Error());
    if (!written)
        return Fail(why, EIO);
    return true;
}

// --- The temporary file of a replace, removed when SIGTERM or SIGINT ends the
// program while it exists. SIGKILL cannot be caught: it stays then.

char TempPath[PATH_MAX];
volatile sig_atomic_t TempArmed = 0;
struct sigaction SavedTerm, SavedInt;

void RemoveTempAndEnd(int sig)
{
    if (TempArmed)
        ::unlink(TempPath);
    // Ends as the signal would have ended the program without this handler.
    ::sigaction(sig, sig == SIGTERM ? &SavedTerm : &SavedInt, nullptr);
    ::raise(sig);
}

class TempGuard
{
public:
    TempGuard()
    {
        sigemptyset(&FSignals);
        sigaddset(&FSignals, SIGTERM);
        sigaddset(&FSignals, SIGINT);
        // Only where the signal would end the program: a program that handles
        // or ignores them goes on, and needs its temporary file.
        struct sigaction handler = {};
        handler.sa_handler = RemoveTempAndEnd;
        sigemptyset(&handler.sa_mask);
        sigaction(SIGTERM, nullptr, &SavedTerm);
        sigaction(SIGINT, nullptr, &SavedInt);
        FTerm = SavedTerm.sa_handler == SIG_DFL && !(SavedTerm.sa_flags & SA_SIGINFO);
        FInt = SavedInt.sa_handler == SIG_DFL && !(SavedInt.sa_flags & SA_SIGINFO);
        if (FTerm)
            sigaction(SIGTERM, &handler, nullptr);
        if (FInt)
            sigaction(SIGINT, &handler, nullptr);
    }
    ~TempGuard()
    {
        Disarm();
        if (FTerm)
            sigaction(SIGTERM, &SavedTerm, nullptr);
        if (FInt)
            sigaction(SIGINT, &SavedInt, nullptr);
    }
    TempGuard(const TempGuard &) = delete;
    TempGuard &operator=(const TempGuard &) = delete;

    // Makes the temporary file beside target; -1 with errno set on failure.
    int Create(const QByteArray &target)
    {
        if (target.size() + 8 > qsizetype(sizeof TempPath)) {
            errno = ENAMETOOLONG;
            return -1;
        }
        sigset_t old;
        pthread_sigmask(SIG_BLOCK, &FSignals, &old);
        std::memcpy(TempPath, target.constData(), size_t(target.size()));
        std::memcpy(TempPath + target.size(), ".XXXXXX", 8);
        const int fd = ::mkostemp(TempPath, O_CLOEXEC);
        const int error = errno;
        TempArmed = fd >= 0;
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
        errno = error;
        return fd;
    }
    const char *Path() const { return TempPath; }
    void Disarm() { TempArmed = 0; }

private:
    sigset_t FSignals;
    bool FTerm = false;
    bool FInt = false;
};

mode_t NewFileMode()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// Where the path's links lead; the path itself when it is no link.
QByteArray FollowLinks(QByteArray path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return path;
        target.truncate(n);
        if (!target.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            target.prepend(slash < 0 ? QByteArray() : path.left(slash + 1));
        }
        path = target;
    }
    return path;
}

bool Replace(const QByteArray &target, const struct stat *earlier,
             const std::function<bool(QIODevice &)> &write, QString *why)
{
    TempGuard guard;
    const int fd = guard.Create(target);
    if (fd < 0)
        return Fail(why, errno);
    ::fchmod(fd, earlier ? earlier->st_mode & 07777 : NewFileMode());
    if (earlier && ::geteuid() == 0 && ::fchown(fd, earlier->st_uid, earlier->st_gid) != 0) {
        // The owner could not be kept; the file is still saved.
    }
    QString reason;
    bool saved = WriteThrough(fd, write, &reason);
    if (saved && ::fsync(fd) != 0) {
        saved = false;
        reason = Reason(errno);
    }
    if (::close(fd) != 0 && saved) {
        saved = false;
        reason = Reason(errno);
    }
    if (saved && ::rename(guard.Path(), target.constData()) != 0) {
        saved = false;
        reason = Reason(errno);
    }
    if (!saved) {
        ::unlink(guard.Path());
        if (why)
            *why = reason;
    }
    guard.Disarm();
    return saved;
}

// A FIFO without a reader refuses a non-blocking open: one may be about to
// open it (a shell starts both ends together), so the open is tried a while.
int OpenInPlace(const QByteArray &target)
{
    timespec step{0, 20 * 1000 * 1000};
    for (int waited = 0;; waited += 20) {
        const int fd = ::open(target.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENXIO || waited >= FifoReaderWaitMs)
            return fd;
        ::nanosleep(&step, nullptr);
    }
}

bool WriteInPlace(const QByteArray &target, const std::function<bool(QIODevice &)> &write,
                  QString *why)
{
    const int fd = OpenInPlace(target);
    if (fd < 0)
        return Fail(why, errno);
    struct stat info;
    // Another kind of file may have taken the name since it was looked at.
    if (::fstat(fd, &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        ::close(fd);
        return Fail(why, EAGAIN);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QString reason;
    bool saved = WriteThrough(fd, write, &reason);
    if (::close(fd) != 0 && saved) {
        saved = false;
        reason = Reason(errno);
    }
    if (!saved && why)
        *why = reason;
    return saved;
}

} // namespace

bool SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write, QString *why)
{
    if (path.isEmpty())
        return Fail(why, ENOENT);
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // What the path leads to, as the system follows it (/dev/stdout included).
    if (::stat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return Fail(why, errno);
        return Replace(FollowLinks(name), nullptr, write, why);
    }
    if (S_ISREG(info.st_mode))
        return Replace(FollowLinks(name), &info, write, why);
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))
        return WriteInPlace(name, write, why);
    // A folder, a disk or a socket takes no document.
    return Fail(why, S_ISDIR(info.st_mode) ? EISDIR : EPERM);
}

bool SaveToStandardOutput(const std::function<bool(QIODevice &)> &write, QString *why)
{
    return SaveToDescriptor(STDOUT_FILENO, write, why);
}

bool SaveToDescriptor(int fd, const std::function<bool(QIODevice &)> &write, QString *why)
{
    return WriteThrough(fd, write, why);
}
