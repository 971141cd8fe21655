// The File menu's settings commands on the real main window: opening a file
// sets every option as the popups would, saving writes what the window shows,
// bad files change nothing, the recent list, dropping a file, and the
// command line's summary of the same file.

#include "FullDisk.h"
#include "OptionPanelFixture.h"
#include "app/commandline/ScriptCommands.h"
#include "cardmodel/SettingsFile.h"
#include "cardmodel/SheetContent.h"
#include "platform/Application.h"
#include "platform/Menus.h"
#include "setupctrls/PopupForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <functional>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

class SettingsFileCommandsTest : public OptionPanelTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The recent list lives in this test's own configuration folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("config"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        OptionPanelTest::SetUp();
    }

    void TearDown() override
    {
        Application->DialogHook = previousHook;
        OptionPanelTest::TearDown();
    }

    QString Put(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The file dialog, answered by choosing path.
    void AnswerDialogWith(const QString &path, QString *title = nullptr)
    {
        Application->DialogHook = [path, title](QDialog &dialog) {
            if (title)
                *title = dialog.windowTitle();
            dynamic_cast<QFileDialog &>(dialog).selectFile(path);
            return int(QDialog::Accepted);
        };
    }

    // Everything the window shows of the options.
    struct Shown
    {
        int com, autoRts, echo, bias, term, irqA, irqB;
        std::array<TJumperState, 5> protocolCaps;
        bool autoCap, rtsCap, echoCap, biasCaps[2], termCap;
        TIrqRow irqRow;
        QString edit, sw, feedback;
        bool operator==(const Shown &) const = default;
    };
    Shown WhatTheWindowShows() const
    {
        Shown s{};
        s.com = form->COMBox->ItemIndex();
        s.autoRts = form->AutoBox->ItemIndex();
        s.echo = form->EchoBox->ItemIndex();
        s.bias = form->BiasBox->ItemIndex();
        s.term = form->TermBox->ItemIndex();
        s.irqA = form->IRQBoxA->ItemIndex();
        s.irqB = form->IRQBoxB->ItemIndex();
        for (size_t i = 0; i < 5; ++i)
            s.protocolCaps[i] =
                form->ComProtJumpers[i] ? form->ComProtJumpers[i]->JumperState() : jsRight;
        s.autoCap = form->AutoJumper->Closed();
        s.rtsCap = form->RTSJumper->Closed();
        s.echoCap = form->Echo2Jumper->Closed();
        s.biasCaps[0] = form->BiasJumper->Closed();
        s.biasCaps[1] = form->Bias2Jumper->Closed();
        s.termCap = form->Term2Jumper->Closed();
        s.irqRow = form->CurrentIrqRow();
        s.edit = form->BaseEdit->Text();
        s.sw = form->BaseBA->BaseAddressStr();
        s.feedback = form->BaseFeedbackLabel->Caption();
        return s;
    }

    QTemporaryDir dir;
    std::function<int(QDialog &)> previousHook = Application->DialogHook;
};

// RS-232, Auto OFF, echo off, no bias, termination off; port A on IRQ15 (J9),
// port B on IRQ2 (J10); the last address of the range.
const QByteArray Bench = R"({
    "format": 1,
    "card": "TX-7Q",
    "protocol": "RS-232",
    "autoRts": "off",
    "echo": "off",
    "bias": "off",
    "termination": "off",
    "baseAddress": "3F0",
    "portA": { "irq": 15 },
    "portB": { "irq": 2 }
}
)";

} // namespace

TEST_F(SettingsFileCommandsTest, FileMenuStartsWithOpenSaveAsAndRecentWithTheirKeys)
{
    ASSERT_GE(form->File1->Count(), 4);
    EXPECT_EQ(form->File1->Items(0), form->OpenSettings1);
    EXPECT_EQ(form->File1->Items(1), form->SaveSettingsAs1);
    EXPECT_EQ(form->File1->Items(2), form->RecentSettings1);
    EXPECT_EQ(form->File1->Items(3), form->N1);
    EXPECT_EQ(form->OpenSettings1->Caption(), "&Open Settings...");
    EXPECT_EQ(form->SaveSettingsAs1->Caption(), "Save Settings &As...");
    EXPECT_EQ(form->OpenSettings1->Action()->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(form->SaveSettingsAs1->Action()->shortcut(), QKeySequence("Ctrl+Shift+S"));
    // Nothing opened yet: the recent list is empty and cannot be chosen.
    EXPECT_EQ(form->RecentSettings1->Count(), 0);
    EXPECT_FALSE(form->RecentSettings1->Action()->isEnabled());
    EXPECT_EQ(form->windowTitle(), "Setup");
}

// Ctrl+O, the dialog, the file: every list, jumper and the switch as the file
// says, as if each were chosen in its popup; a popup opened later keeps them.
TEST_F(SettingsFileCommandsTest, OpeningThroughCtrlOSetsEveryOptionAsThePopupsWould)
{
    const QString path = Put("bench.tx7q", Bench);
    QString title;
    AnswerDialogWith(path, &title);
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(title, "Open Settings");

    Shown expected{};
    expected.com = 1;
    expected.autoRts = expected.echo = expected.bias = expected.term = 1;
    expected.irqA = 11; // IRQ15
    expected.irqB = 1;  // IRQ2
    expected.protocolCaps.fill(jsLeft);
    expected.autoCap = false;
    expected.rtsCap = true;
    expected.echoCap = false;
    expected.biasCaps[0] = expected.biasCaps[1] = false;
    expected.termCap = false;
    expected.irqRow = IrqRowShowing(15, 2);
    expected.edit = expected.sw = "3F0";
    EXPECT_TRUE(WhatTheWindowShows() == expected);
    EXPECT_EQ(form->IRQBoxA->Text(), "IRQ15");
    EXPECT_EQ(form->IRQBoxB->Text(), "IRQ2");
    EXPECT_EQ(form->COMBox->Text(), "RS-232");
    EXPECT_EQ(form->windowTitle(), "bench.tx7q - Setup");
    EXPECT_EQ(form->SettingsFile(), QFileInfo(path).absoluteFilePath());

    // The panels count as entered: opening a popup now keeps the file's choices.
    OpenByCircle(form->CommProtA, form->ComProtPanel);
    OpenByCircle(form->IRQA, form->IRQPanel);
    EXPECT_TRUE(WhatTheWindowShows() == expected);
    // And the rules go on from there as from a user's choice.
    Click(form->IRQA);           // pinned, so that the mouse may go to the jumpers
    Click(form->IRQJumpers[11]); // IRQ15, port A's: its next state is open
    EXPECT_EQ(form->IRQBoxA->ItemIndex(), 0);
    EXPECT_EQ(form->IRQBoxB->ItemIndex(), 1);
}

// Saved through Save Settings As and opened again, on a fresh window: the same
// form, the same summary, the same file.
TEST_F(SettingsFileCommandsTest, SavedSettingsOpenToTheSameWindowAndSummary)
{
    const QString source = Put("source.tx7q", Bench);
    ASSERT_TRUE(form->OpenSettingsFile(source));
    const QString saved = dir.filePath("saved.tx7q");
    QString title;
    AnswerDialogWith(saved, &title);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(title, "Save Settings As");
    EXPECT_EQ(form->windowTitle(), "saved.tx7q - Setup");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), SettingsFileBytes(form->CurrentSettings()));

    const Shown before = WhatTheWindowShows();
    const QString summary = SettingsSummaryText(form->CurrentSettings()).section(u'\n', 1);
    form = std::make_unique<TMainForm>();
    ASSERT_TRUE(form->OpenSettingsFile(saved));
    EXPECT_TRUE(WhatTheWindowShows() == before);
    EXPECT_EQ(SettingsSummaryText(form->CurrentSettings()).section(u'\n', 1), summary);

    // The command line's summary of the same file says the same.
    std::FILE *out = std::tmpfile();
    ASSERT_EQ(PrintSettingsSummary("tx7q-setup", saved, out, stderr), 0);
    std::rewind(out);
    QFile printed;
    ASSERT_TRUE(printed.open(out, QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(printed.readAll()).section(u'\n', 1), summary);
    printed.close();
    std::fclose(out);
}

TEST_F(SettingsFileCommandsTest, FirstSettingsSaveAndOpenAsTheyAre)
{
    const CardSettings first = form->CurrentSettings();
    const QString path = dir.filePath("first.tx7q");
    AnswerDialogWith(path);
    form->SaveSettingsAs1->Click();
    form = std::make_unique<TMainForm>();
    ASSERT_TRUE(form->OpenSettingsFile(path));
    EXPECT_TRUE(SameOptions(form->CurrentSettings(), first));
    EXPECT_EQ(form->COMBox->ItemIndex(), 0);
    EXPECT_EQ(form->IRQBoxA->ItemIndex(), 0);
    EXPECT_EQ(form->BaseEdit->Text(), "200");
}

struct Refused
{
    const char *name;
    QByteArray bytes;
    const char *says; // part of the box's text beside the file's name
};

void PrintTo(const Refused &c, std::ostream *os)
{
    *os << c.name;
}

class RefusedFile : public SettingsFileCommandsTest, public ::testing::WithParamInterface<Refused>
{
};

// A box that names the file, the field and what is allowed; nothing changes,
// not even the title or the recent list.
TEST_P(RefusedFile, GivesABoxAndChangesNothing)
{
    ASSERT_TRUE(form->OpenSettingsFile(Put("good.tx7q", Bench)));
    const Shown before = WhatTheWindowShows();
    const QStringList recent = form->RecentSettingsFiles();
    const QString path = Put("bad.tx7q", GetParam().bytes);

    MessageBoxRecorder boxes;
    AnswerDialogWith(path);
    form->OpenSettings1->Click();
    ASSERT_EQ(boxes.texts.size(), 1);
    const QString &text = boxes.texts[0];
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(GetParam().says))) << text.toStdString();
    EXPECT_TRUE(text.contains(u"no setting was changed")) << text.toStdString();
    EXPECT_TRUE(boxes.flags[0] & MB_ICONERROR);
    EXPECT_TRUE(WhatTheWindowShows() == before);
    EXPECT_EQ(form->windowTitle(), "good.tx7q - Setup");
    EXPECT_EQ(form->RecentSettingsFiles(), recent);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, RefusedFile,
    ::testing::Values(
        Refused{"NotJson", "protocol: RS-232", "not a settings file"},
        Refused{"OtherCard", R"({"format": 1, "card": "TX-9QR"})",
                "Field \"card\": It holds \"TX-9QR\""},
        Refused{"NewerFormat", R"({"format": 7, "card": "TX-7Q"})", "newer program"},
        // Valid options before the bad one are not applied either.
        Refused{"IrqNotOnTheRow",
                R"({"format": 1, "card": "TX-7Q", "protocol": "none", "portA": {"irq": 8}})",
                "Allowed: one of the numbers 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15, or \"none\"."},
        Refused{"AddressOffTheGrid",
                R"({"format": 1, "card": "TX-7Q", "echo": "on", "baseAddress": "2FC"})",
                "Field \"baseAddress\": It holds \"2FC\", which is not on the address switch's "
                "8-byte grid."},
        Refused{"UnknownProtocol", R"({"format": 1, "card": "TX-7Q", "protocol": "RS-485"})",
                "Field \"protocol\""},
        Refused{"Binary",
                QByteArray("\x7f"
                           "ELF\x02\x01\x01\0\0\0\0",
                           12),
                "not a settings file"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsFileCommandsTest, RecentListKeepsTheNewestFirstAndDropsAFileThatHasGone)
{
    const QString a = Put("a.tx7q", Bench), b = Put("b.tx7q", SettingsFileBytes(CardSettings{}));
    ASSERT_TRUE(form->OpenSettingsFile(a));
    ASSERT_TRUE(form->OpenSettingsFile(b));
    ASSERT_TRUE(form->OpenSettingsFile(a));
    EXPECT_EQ(form->RecentSettingsFiles(),
              (QStringList{QFileInfo(a).absoluteFilePath(), QFileInfo(b).absoluteFilePath()}));
    ASSERT_EQ(form->RecentSettings1->Count(), 2);
    EXPECT_TRUE(form->RecentSettings1->Action()->isEnabled());
    EXPECT_EQ(form->RecentSettings1->Items(0)->Caption(), "&1 " + QDir::toNativeSeparators(a));

    // The list is the user's, kept across runs.
    form = std::make_unique<TMainForm>();
    ASSERT_EQ(form->RecentSettings1->Count(), 2);
    form->RecentSettings1->Items(1)->Click(); // b: the first settings
    EXPECT_EQ(form->windowTitle(), "b.tx7q - Setup");
    EXPECT_EQ(form->RecentSettingsFiles().value(0), QFileInfo(b).absoluteFilePath());

    // a goes away: choosing it says so in the status bar, with no box.
    ASSERT_TRUE(QFile::remove(a));
    const Shown before = WhatTheWindowShows();
    MessageBoxRecorder boxes;
    ASSERT_EQ(form->RecentSettings1->Count(), 2);
    form->RecentSettings1->Items(1)->Click();
    QApplication::processEvents();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_TRUE(form->StatusWord().contains(QDir::toNativeSeparators(a)))
        << form->StatusWord().toStdString();
    EXPECT_EQ(form->RecentSettingsFiles(), QStringList{QFileInfo(b).absoluteFilePath()});
    EXPECT_EQ(form->RecentSettings1->Count(), 1);
    EXPECT_TRUE(WhatTheWindowShows() == before);
}

// What the configuration folder may hold in the list's place: the window
// still comes up at once and opens files; a list it cannot keep is said once.
struct OddConfig
{
    const char *name;
    std::function<bool(const QString &folder)> make; // false: cannot be made here
    bool kept;                                       // the list still works
};

class OddConfiguration : public SettingsFileCommandsTest,
                         public ::testing::WithParamInterface<OddConfig>
{
};

TEST_P(OddConfiguration, NeverBlocksTheWindowAndIsSaidOnce)
{
    const QString folder = dir.filePath("config/orvex");
    ASSERT_TRUE(QDir().mkpath(folder));
    const bool made = GetParam().make(folder);
    const auto unmount =
        qScopeGuard([&] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
    if (!made)
        GTEST_SKIP() << "cannot be made here (no mknod or mount rights)";
    const QString conf = folder + "/tx7q-setup.conf";
    struct stat before;
    const bool existed = ::lstat(QFile::encodeName(conf).constData(), &before) == 0;

    form = std::make_unique<TMainForm>(); // fills the recent list as it is built
    const QString a = Put("a.tx7q", Bench), b = Put("b.tx7q", Bench);
    ASSERT_TRUE(form->OpenSettingsFile(a));
    const QString note = form->StatusWord();
    ASSERT_TRUE(form->OpenSettingsFile(b));
    if (GetParam().kept) {
        EXPECT_TRUE(note.isEmpty()) << note.toStdString();
        EXPECT_EQ(form->RecentSettingsFiles(),
                  (QStringList{QFileInfo(b).absoluteFilePath(), QFileInfo(a).absoluteFilePath()}));
    } else {
        EXPECT_TRUE(note.contains("recent settings list cannot be read or kept in " +
                                  QDir::toNativeSeparators(conf)))
            << note.toStdString();
        EXPECT_TRUE(form->RecentSettingsFiles().isEmpty());
    }
    // Said once: the second file brought no new note.
    EXPECT_EQ(form->StatusWord(), note);
    struct stat after;
    if (existed) {
        ASSERT_EQ(::lstat(QFile::encodeName(conf).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << "the file's kind changed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folder, OddConfiguration,
    ::testing::Values(
        OddConfig{"LockIsAFolder",
                  [](const QString &f) { return QDir().mkdir(f + "/tx7q-setup.conf.lock"); }, true},
        OddConfig{"FileIsAFifo",
                  [](const QString &f) {
                      return ::mkfifo(QFile::encodeName(f + "/tx7q-setup.conf").constData(),
                                      0600) == 0;
                  },
                  false},
        OddConfig{"FileIsAFolder",
                  [](const QString &f) { return QDir().mkdir(f + "/tx7q-setup.conf"); }, false},
        OddConfig{"FileLinksToADevice",
                  [](const QString &f) {
                      const QByteArray null = QFile::encodeName(f + "/null");
                      return ::geteuid() == 0 &&
                             ::mknod(null.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                             ::symlink("null",
                                       QFile::encodeName(f + "/tx7q-setup.conf").constData()) == 0;
                  },
                  false},
        OddConfig{"FolderIsReadOnly",
                  [](const QString &f) {
                      const QByteArray folder = QFile::encodeName(f);
                      if (::geteuid() != 0)
                          return ::chmod(folder.constData(), 0555) == 0;
                      // Root writes into any folder but one on a read-only mount.
                      return ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND,
                                     nullptr) == 0 &&
                             ::mount(nullptr, folder.constData(), nullptr,
                                     MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
                  },
                  false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsFileCommandsTest, DroppedSettingsFileOpensAndOtherFilesAreNotTaken)
{
    const QString path = Put("dropped.tx7q", Bench);
    const auto drop = [this](const QString &file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at = form->Client()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &dropped);
        QApplication::processEvents();
        return dropped.isAccepted();
    };
    EXPECT_FALSE(drop(Put("notes.txt", "hello")));
    EXPECT_EQ(form->windowTitle(), "Setup");
    EXPECT_TRUE(drop(path));
    EXPECT_EQ(form->windowTitle(), "dropped.tx7q - Setup");
    EXPECT_EQ(form->COMBox->ItemIndex(), 1);
    EXPECT_EQ(form->BaseEdit->Text(), "3F0");
}

// While an address is being typed the switch can show one outside the range;
// that is not saved, and the user is told how to make it one.
TEST_F(SettingsFileCommandsTest, AddressTypedButNotConfirmedIsNotSaved)
{
    Open(form->BasePanel);
    form->BaseEdit->setFocus();
    form->BaseEdit->selectAll();
    QTest::keyClicks(form->BaseEdit, QStringLiteral("2000")); // the switch shows 0
    MessageBoxRecorder boxes;
    Application->DialogHook = [](QDialog &) {
        ADD_FAILURE() << "no file should be asked for";
        return int(QDialog::Rejected);
    };
    form->SaveSettingsAs1->Click();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(u"Field \"baseAddress\"")) << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(u"Press Enter")) << boxes.texts[0].toStdString();
}

class SettingsSaveOntoAFullDisk : public SettingsFileCommandsTest,
                                  public ::testing::WithParamInterface<FullDiskKind>
{
};

TEST_P(SettingsSaveOntoAFullDisk, SaysSoAndLeavesTheEarlierFileAsItWas)
{
    QTemporaryDir full;
    const QString path = full.filePath("card.tx7q");
    FullDisk disk(GetParam(), full.path());
    if (!disk.Fill(Bench, path, 0))
        GTEST_SKIP() << "no way to fill a disk here (needs mount rights or setrlimit)";
    MessageBoxRecorder boxes;
    AnswerDialogWith(path);
    form->SaveSettingsAs1->Click();
    disk.Lift();
    EXPECT_EQ(boxes.texts,
              QStringList{QStringLiteral("The settings could not be written to %1.").arg(path)});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Bench);
    EXPECT_EQ(form->windowTitle(), "Setup");
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, SettingsSaveOntoAFullDisk,
                         ::testing::Values(FullDiskKind::SmallTmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto &info) { return FullDiskName(info.param); });
