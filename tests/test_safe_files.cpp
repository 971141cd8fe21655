// The writer that every save goes through and the reader of odd files: what
// lies at the path decides how it is written, and nothing blocks.
#include "FullDisk.h"
#include "cardmodel/SafeFiles.h"
#include "cardmodel/TextSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Earlier and Sheet differ in both length and content, so one comparison tells an untouched file,
// a replaced one and a half-written one apart.
const QByteArray Earlier = "the earlier file\n";
// This is 204800 + 6 = 204806 bytes. That is more than a Linux pipe holds by default (65536), so a
// save into a pipe or FIFO can finish only while somebody reads. The last line shows up a lost
// tail.
const QByteArray Sheet = QByteArray(200 * 1024, 'x') + "%%EOF\n";

// A file that cannot be opened gives a marker text and not an empty array, so it is not mistaken
// for an empty file and equals neither Earlier nor Sheet.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The ASSERT macros return from the function they stand in, so this one has to be void. A failure
// here is recorded, but the calling test goes on. The bytes are flushed when file is destroyed,
// before the caller looks at the path.
void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Sends 205 pieces: 204 of 1000 bytes and a last one of 806, which mid() cuts off at the end. True
// only says that no write reported an error; a buffering device may still fail when it is flushed.
bool WriteSheet(QIODevice &device)
{
    // Many small writes, as the PDF writer makes them.
    for (qsizetype at = 0; at < Sheet.size(); at += 1000)
        if (device.write(Sheet.mid(at, 1000)) < 0)
            return false;
    return true;
}

bool Save(const QString &path, QString *why = nullptr)
{
    return SaveFile(path, WriteSheet, why);
}

// Entries of the folder other than those named: a temporary file left behind.
QStringList Others(const QString &folder, const QStringList &known)
{
    // System is needed to list FIFOs, devices and dangling links, and Hidden to list names that
    // begin with a dot. Without them a leftover could go unseen.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                               QDir::NoDotAndDotDot);
    // A known name that is absent is no error here, so an empty result does not prove that the
    // known files exist.
    for (const QString &name : known)
        names.removeAll(name);
    return names;
}

// kind is S_IFCHR or S_IFBLK and is combined with the permission bits, which the umask may still
// trim. False means the node was not made, as happens without the right to do so.
bool MakeNode(const QString &path, mode_t kind, int major, int minor)
{
    return ::mknod(QFile::encodeName(path).constData(), kind | 0666, makedev(major, minor)) == 0;
}

// Each test gets a fixture of its own and with it a new folder, which QTemporaryDir removes with
// all its content at the end.
class SafeSaveTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

TEST_F(SafeSaveTest, RegularFilesAreReplacedWholeAndLinksKept)
{
    EXPECT_TRUE(Save(Path("new.pdf")));
    EXPECT_EQ(Contents(Path("new.pdf")), Sheet);

    Put(Path("old.pdf"), Earlier);
    ::chmod(QFile::encodeName(Path("old.pdf")).constData(), 0640);
    EXPECT_TRUE(Save(Path("old.pdf")));
    EXPECT_EQ(Contents(Path("old.pdf")), Sheet);
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(Path("old.pdf")).constData(), &info), 0);
    // The mask drops the bits for the file's kind. 0640 was set on purpose before the save, so a
    // replacement that came with default permissions would show here.
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // A link, relative, to a regular file stays a link; the file takes the bytes.
    ASSERT_TRUE(QDir().mkdir(Path("real")));
    Put(Path("real/target.pdf"), Earlier);
    // The target is relative to the folder the link lies in, not to the working directory, so a
    // save that resolved it from the latter would miss the file.
    ASSERT_EQ(::symlink("real/target.pdf", QFile::encodeName(Path("link.pdf")).constData()), 0);
    EXPECT_TRUE(Save(Path("link.pdf")));
    EXPECT_TRUE(QFileInfo(Path("link.pdf")).isSymLink());
    EXPECT_EQ(Contents(Path("real/target.pdf")), Sheet);
    EXPECT_EQ(Others(dir.path(), {"new.pdf", "old.pdf", "real", "link.pdf"}), QStringList());
    // Both folders are searched, because a temporary file could be left beside the link or beside
    // its target.
    EXPECT_EQ(Others(Path("real"), {"target.pdf"}), QStringList());
}

TEST_F(SafeSaveTest, FailuresLeaveTheEarlierFileAndNoTemporaryFile)
{
    Put(Path("old.pdf"), Earlier);
    // The writer's own failure, midway.
    QString why;
    // write() returns 4 for "half", and 4 < 0 is false, so the writer reports failure after the
    // device has already taken bytes. These must not reach old.pdf.
    EXPECT_FALSE(SaveFile(
        Path("old.pdf"), [](QIODevice &device) { return device.write("half") < 0; }, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Contents(Path("old.pdf")), Earlier);
    // A folder, a missing folder.
    EXPECT_FALSE(Save(dir.path()));
    EXPECT_FALSE(Save(Path("no/such/folder/x.pdf")));
    // A read-only folder refuses the temporary file (root passes any mode,
    // so the folder is made unwritable only where that holds).
    if (::geteuid() != 0) {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
        // old.pdf itself is still writable; only its folder is not. The save must fail all the
        // same and not fall back to overwriting the file in place.
        EXPECT_FALSE(Save(Path("old.pdf")));
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        EXPECT_EQ(Contents(Path("old.pdf")), Earlier);
    }
    EXPECT_EQ(Others(dir.path(), {"old.pdf"}), QStringList());
}

class SafeSaveOntoAFullDisk : public ::testing::TestWithParam<FullDiskKind>
{
};

TEST_P(SafeSaveOntoAFullDisk, FailsAndLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("disk");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/sheet.pdf";
    const QByteArray earlier(60000, 'e');
    // Declared after dir, so it is destroyed before dir removes the folder.
    FullDisk disk(GetParam(), folder);
    // Without a way to fill the disk the case is skipped, not failed, so a run without these
    // rights says nothing about full disks.
    if (!disk.Fill(earlier, path, 61440))
        GTEST_SKIP() << "no way to fill a disk here (needs mount rights or setrlimit)";
    EXPECT_FALSE(Save(path));
    disk.Lift();
    EXPECT_EQ(Contents(path), earlier);
    EXPECT_EQ(Others(folder, {"sheet.pdf"}), QStringList());
}

// The last argument names the cases; googletest wants these names unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, SafeSaveOntoAFullDisk,
                         ::testing::Values(FullDiskKind::SmallTmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto &info) { return std::string(FullDiskName(info.param)); });

TEST_F(SafeSaveTest, DevicesAreWrittenInPlaceNeverReplaced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "device nodes can be made only as root";
    // This folder's own copies of the null and the full device.
    ASSERT_TRUE(MakeNode(Path("null"), S_IFCHR, 1, 3));
    // On Linux, character device 1,3 is the null device and 1,7 the full one, where every write
    // fails with ENOSPC. With copies in this folder, a save that did replace its target would not
    // harm the nodes in /dev.
    ASSERT_TRUE(MakeNode(Path("full"), S_IFCHR, 1, 7));
    ASSERT_EQ(::symlink("null", QFile::encodeName(Path("link-to-null")).constData()), 0);
    EXPECT_TRUE(Save(Path("null")));
    EXPECT_TRUE(Save(Path("link-to-null")));
    QString why;
    EXPECT_FALSE(Save(Path("full"), &why));
    // The system's own reason has to reach the caller, not just a general failure.
    EXPECT_EQ(why, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    for (const char *name : {"null", "full"}) {
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(Path(name)).constData(), &info), 0);
        // Had the save renamed a temporary file over the node, a regular file would lie here.
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << name;
    }
    EXPECT_TRUE(QFileInfo(Path("link-to-null")).isSymLink());
    // A disk takes no document.
    ASSERT_TRUE(MakeNode(Path("disk"), S_IFBLK, 7, 200));
    EXPECT_FALSE(Save(Path("disk")));
    EXPECT_EQ(Others(dir.path(), {"null", "full", "link-to-null", "disk"}), QStringList());
}

TEST_F(SafeSaveTest, AFifoReceivesTheWholeFileOrNobodyReadsIt)
{
    const QByteArray fifo = QFile::encodeName(Path("p.pdf"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QByteArray received;
    // Opening a FIFO blocks until its other end is opened too, so the reader needs a thread of its
    // own. Its readAll ends when the writer closes.
    std::thread reader([&] {
        QFile file(Path("p.pdf"));
        if (file.open(QIODevice::ReadOnly))
            received = file.readAll();
    });
    EXPECT_TRUE(Save(Path("p.pdf")));
    // received belongs to the thread until join returns; only then may it be compared.
    reader.join();
    EXPECT_EQ(received, Sheet);
    struct stat info;
    ASSERT_EQ(::stat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // No reader: the save gives up after its wait instead of hanging.
    EXPECT_FALSE(Save(Path("p.pdf")));
    // A reader that goes early: the save fails, the program is not ended.
    std::thread quitter([&] {
        // The reader closes its end long before 204806 bytes are through. Writing to a pipe
        // without readers raises SIGPIPE, which by default ends the whole process, so the save has
        // to turn that into a plain false.
        QFile file(Path("p.pdf"));
        if (file.open(QIODevice::ReadOnly))
            file.read(10);
    });
    EXPECT_FALSE(Save(Path("p.pdf")));
    quitter.join();
    EXPECT_EQ(Others(dir.path(), {"p.pdf"}), QStringList());
}

TEST_F(SafeSaveTest, StandardOutputTakesTheBytesWhateverItIs)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    QByteArray received;
    // The pipe must be drained while the save writes, or the save would block once the pipe is
    // full.
    std::thread reader([&] {
        char piece[4096];
        ssize_t n;
        while ((n = ::read(pipeEnds[0], piece, sizeof piece)) > 0)
            received.append(piece, n);
    });
    // Text still in stdio's buffer must go to the real output now; flushed later, it would end up
    // in the pipe among the sheet's bytes.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[1]);
    // Standard output is now the pipe's only write end, as the original descriptor was closed.
    // Putting the saved one back therefore closes the pipe for writing, and the reader gets its 0
    // and ends; otherwise join would wait forever.
    const bool ok = SaveToStandardOutput(WriteSheet);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    reader.join();
    ::close(pipeEnds[0]);
    // Checked only after standard output is back, so that a failure message does not go into the
    // pipe.
    EXPECT_TRUE(ok);
    EXPECT_EQ(received, Sheet);
}

// In a child process, as the signal ends it: SIGTERM or SIGINT arriving while
// the temporary file is being written.
TEST_F(SafeSaveTest, StoppedByASignalTheSaveRemovesItsTemporaryFile)
{
    Put(Path("out.pdf"), Earlier);
    for (const int sig : {SIGTERM, SIGINT}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(sig, SIG_DFL);
            // The signal comes after all bytes are handed over but before the writer returns.
            // Should the child survive it, _exit(0) ends it without destructors, which would
            // otherwise remove the folder that the parent still uses.
            SaveFile(Path("out.pdf"), [sig](QIODevice &device) {
                device.write(Sheet);
                ::raise(sig);
                return true;
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Cleaning up and then exiting normally is not enough: the parent must see that the signal
        // ended the child.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_EQ(Contents(Path("out.pdf")), Earlier);
        EXPECT_EQ(Others(dir.path(), {"out.pdf"}), QStringList()) << sig;
    }
}

// --- Reading: only regular files are opened for long, and none can block.

TEST_F(SafeSaveTest, ReadingRefusesWhatIsNoRegularFile)
{
    Put(Path("small"), "one\ntwo\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_TRUE(MakeNode(Path("zero"), S_IFCHR, 1, 5)); // would never end
    struct Case
    {
        const char *name;
        qsizetype max;
        ReadStatus status;
    };
    // small holds exactly 8 bytes, so a limit of 8 reads it and 7 is too large: the limit itself
    // is still allowed. Without root there is no zero node, and the same name must then give
    // Missing.
    for (const Case &c :
         {Case{"small", 8, ReadStatus::Read}, Case{"small", 7, ReadStatus::TooLarge},
          Case{"missing", 8, ReadStatus::Missing}, Case{"fifo", 8, ReadStatus::NotRegular},
          Case{".", 8, ReadStatus::NotRegular},
          Case{"zero", 8, root ? ReadStatus::NotRegular : ReadStatus::Missing}}) {
        const ReadResult read = ReadRegularFile(Path(c.name), c.max);
        EXPECT_EQ(read.Status, c.status) << c.name << " " << c.max;
        EXPECT_EQ(read.Bytes,
                  c.status == ReadStatus::Read ? QByteArray("one\ntwo\n") : QByteArray());
    }
    const FileTextSource source;
    QByteArrayList lines;
    EXPECT_TRUE(source.ForEachLine(Path("small"), 10, [&](QByteArrayView line) {
        // The line is copied, since a view does not own its bytes. Lines come without their
        // newline, and the final one adds no empty third line.
        lines << line.toByteArray();
        return true;
    }));
    EXPECT_EQ(lines, (QByteArrayList{"one", "two"}));
    for (const char *name : {"fifo", ".", "zero", "missing"}) {
        // The callback returns true, so a false result can come only from the refusal of the path
        // itself.
        EXPECT_FALSE(source.ForEachLine(Path(name), 10, [](QByteArrayView) { return true; }));
        EXPECT_EQ(source.ReadFile(Path(name), 10), std::nullopt) << name;
    }
}

} // namespace
