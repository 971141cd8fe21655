// The settings sheet, its summary text, the File menu's commands and the
// popups' conflict notes, on a recorded machine.

#include "FullDisk.h"
#include "OptionPanelFixture.h"
#include "app/sheet/PrintJob.h"
#include "app/sheet/SettingsSheet.h"
#include "cardmodel/CardSettings.h"
#include "cardmodel/SheetContent.h"
#include "cardmodel/TextSource.h"
#include "platform/Application.h"
#include "platform/Menus.h"
#include "setupctrls/PopupForm.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>

#include <limits>

namespace {

// A machine with COM1 and COM2 in use and the kernel offering four ports.
std::shared_ptr<MemoryTextSource> RecordedMachine()
{
    // Each text feeds a different lookup: the ioports ranges give the base-address notes, the
    // interrupts table names the user of an IRQ, and the serial driver's table tells which ttyS
    // numbers are free. Changing a line here changes the expected strings in many tests below.
    auto source = std::make_shared<MemoryTextSource>();
    source->SetFile("/proc/ioports", "0000-0cf7 : PCI Bus 0000:00\n"
                                     "  0000-001f : dma1\n"
                                     "  0060-0060 : keyboard\n"
                                     "  02f8-02ff : serial\n"
                                     "  03f8-03ff : serial\n");
    // ttyS0 is listed under Linux interrupt 26 but sits on I/O APIC pin 4, the "4-edge" column.
    // The popup test expects IRQ4 to be reported as used by ttyS0, so matching on the first column
    // alone would miss it.
    source->SetFile("/proc/interrupts", "            CPU0\n"
                                        "   0:         40   IO-APIC   2-edge      timer\n"
                                        "  26:         12   IO-APIC   4-edge      ttyS0\n"
                                        " NMI:          0   Non-maskable interrupts\n");
    // Entries 2 and 3 have an unknown uart, so they count as free. That is why the summaries give
    // port A /dev/ttyS2 and port B /dev/ttyS3.
    source->SetFile("/proc/tty/driver/serial", "serinfo:1.0 driver revision:\n"
                                               "0: uart:16550A port:000003F8 irq:4 tx:0 rx:0\n"
                                               "1: uart:16550A port:000002F8 irq:3 tx:0 rx:0\n"
                                               "2: uart:unknown port:000003E8 irq:4\n"
                                               "3: uart:unknown port:000002E8 irq:3\n");
    return source;
}

QString PdfText(const QString &path)
{
    QProcess process;
    // The final "-" sends the text to standard output, where it is read back below, and -layout
    // keeps table columns side by side.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A program that does not start, runs over 30 seconds or exits with an error gives an empty
    // string, so the callers' contains() checks fail instead of hanging.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HavePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

class SettingsSheetTest : public OptionPanelTest
{
protected:
    void SetUp() override
    {
        OptionPanelTest::SetUp();
        form->SetSystemSource(RecordedMachine());
        const QString moduleDir = QStringLiteral(SETUP_PRINT_MODULE_BUILD_DIR);
        // The directory list outlives a single test, so the check keeps it from growing by one
        // duplicate per test. PrintModule's test expects fixed entries at indexes 0 and 1, so an
        // added directory has to come after those.
        if (!PrintModuleDirectories().contains(moduleDir))
            AddPrintModuleDirectory(moduleDir);
    }

    void TearDown() override
    {
        // The hooks set by the tests capture local variables by reference. Left in place, they
        // would refer to destroyed objects once the test body has returned.
        Application->DialogHook = previousHook;
        OptionPanelTest::TearDown();
    }

    static QString StatusText(TRadioPanel *panel)
    {
        auto *popup = qobject_cast<TPopupForm *>(panel->window());
        if (!popup || !popup->StatusBar())
            return QStringLiteral("<no popup>");
        return popup->StatusBar()->findChild<QLabel *>()->text();
    }

    // Replaces the text of the base-address edit by typing, as a user does.
    void TypeAddress(const QString &text, bool enter)
    {
        // Focus comes first because the key events are meant for the edit as the active control.
        // The old text is selected and deleted, so the typed characters replace it and are not
        // added to it.
        form->BaseEdit->setFocus();
        form->BaseEdit->selectAll();
        QTest::keyClick(form->BaseEdit, Qt::Key_Backspace);
        // Characters arrive one at a time, so the edit passes through partial addresses: "3F8" is
        // seen as "3", then "3F", then "3F8".
        QTest::keyClicks(form->BaseEdit, text);
        // Without Enter the text stays as typed, which lets a test look at the note during typing.
        // With Enter the address is rounded, as with 204 becoming 200.
        if (enter)
            QTest::keyClick(form->BaseEdit, Qt::Key_Return);
    }

    // Initialised when the fixture object is built, before the test body runs, so it holds the
    // hook that was there before the test set its own. GoogleTest builds a new fixture object for
    // each test.
    std::function<int(QDialog &)> previousHook = Application->DialogHook;
};

} // namespace

TEST_F(SettingsSheetTest, FileMenuGetsTheSheetCommandsAboveExitAfterASeparator)
{
    std::vector<QString> captions;
    for (int i = 0; i < form->File1->Count(); ++i)
        captions.push_back(form->File1->Items(i)->Caption());
    // The settings file's commands come first (their own tests check them).
    ASSERT_EQ(captions.size(), 8u);
    EXPECT_EQ(std::vector<QString>(captions.begin() + 3, captions.end()),
              (std::vector<QString>{"-", "Save Settings &Sheet...", "&Print Settings Sheet...",
                                    "&Copy Settings Summary", "&Exit"}));
    EXPECT_TRUE(form->N1->Action()->isSeparator());
    // What the menu shows is in the same order.
    const QList<QAction *> shown = form->File1->Action()->menu()->actions();
    ASSERT_EQ(shown.size(), 8);
    // Index 4 follows from the three settings-file commands at 0 to 2 and the separator at 3.
    EXPECT_EQ(shown[4], form->SaveSettingsSheet1->Action());
    EXPECT_EQ(shown[7], form->Exit2->Action());
    // The rest of the menu is as it was.
    ASSERT_GE(form->MainMenu1->Count(), 2);
    EXPECT_EQ(form->MainMenu1->Items(0), form->File1);
    EXPECT_EQ(form->MainMenu1->Items(form->MainMenu1->Count() - 1), form->Help1);
    EXPECT_EQ(form->Help1->Count(), 2);
}

TEST_F(SettingsSheetTest, SummaryOfTheFirstSettingsWithNoPanelOpened)
{
    // The heading ends in a time that changes between runs, so only its start is checked here and
    // the exact comparison begins at the second line. value(0) gives an empty string if there is
    // no such line.
    const QStringList lines = SettingsSummaryText(form->CurrentSettings()).split(u'\n');
    ASSERT_TRUE(lines.value(0).startsWith(u"TX-7Q settings, "));
    // The whole text is compared, including column spacing. The last empty string stands for the
    // newline that ends the text, since split() yields an empty piece after it. An IRQ of None
    // appears as irq 0 in the setserial lines.
    const QStringList expected = {
        "",
        "Option        Port A         Port B",
        "Protocol      RS-422/485     RS-422/485",
        "Auto RTS      Auto ON        Auto ON",
        "Echo          Echo on        Echo on",
        "Bias          +BIAS/-BIAS    +BIAS/-BIAS",
        "Termination   Terminate on   Terminate on",
        "IRQ           None           None",
        "Base address  200 (200-207)  not set by this program",
        "",
        "Jumpers and switch:",
        "  J1, port A: all 5 caps on the 422 pair",
        "  J2, port B: all 5 caps on the 422 pair",
        "  J5, port A: ECHO cap on, RTS open, AUTO cap on",
        "  J6, port B: ECHO cap on, RTS open, AUTO cap on",
        "  J3, port A: TERM cap on",
        "  J4, port B: TERM cap on",
        "  J7, port A: both BIAS caps on",
        "  J8, port B: both BIAS caps on",
        "  J9 and J10, port A: no cap (IRQ None)",
        "  J9 and J10, port B: no cap (IRQ None)",
        "  SW1: 1 on, 2 on, 3 on, 4 on, 5 on, 6 on, 7 off",
        "  address 200, range 200-207",
        "",
        "Linux:",
        "  Now (as root):",
        "    setserial /dev/ttyS2 port 0x200 irq 0 uart 16550A",
        "    setserial /dev/ttyS3 port 0x___ irq 0 uart 16550A",
        "  Across reboots on Debian, in /etc/serial.conf:",
        "    /dev/ttyS2 port 0x200 irq 0 uart 16550A",
        "    /dev/ttyS3 port 0x___ irq 0 uart 16550A",
        "  This program sets one address, port A's; write port B's address in place of ___.",
        "",
        "Notes:",
        "  Base address: 200-207 is the classic game port range",
        "",
    };
    EXPECT_EQ(lines.mid(1), expected);
}

TEST_F(SettingsSheetTest, SummaryFollowsChangesMadeInThePanels)
{
    Open(form->ComProtPanel);
    Choose(form->COMBox, 1); // RS-232
    Open(form->RTSPanel);
    Click(form->AutoJumper); // Auto OFF: RTS fitted
    Open(form->TermPanel);
    Choose(form->TermBox, 1);
    Open(form->IRQPanel);
    // List positions and IRQ numbers are not the same: position 0 is None, 4 is IRQ5, 6 is IRQ7
    // and 7 is already IRQ10, as IRQ8 and IRQ9 have no place. IRQJumpers uses the same positions.
    Choose(form->IRQBoxA, 4);   // IRQ5
    Click(form->IRQJumpers[7]); // IRQ10, first click: port B
    Open(form->BasePanel);
    // Typed in lower case; the summary is expected to show 2F8. Enter commits the address before
    // the settings are read.
    TypeAddress(QStringLiteral("2f8"), true);

    const QString text = SettingsSummaryText(form->CurrentSettings());
    // Only the lines affected by the changes are looked for. For SW1, off stands for a 1 bit and
    // on for a 0 bit: 2F8 is binary 10 1111 1000, so address bits 3 to 7 are ones (switches 1-5
    // off), bit 8 is zero (6 on) and bit 9 is one (7 off).
    for (const char *expected : {
             "Protocol      RS-232         RS-232",
             "Auto RTS      Auto OFF       Auto OFF",
             "Termination   Terminate off  Terminate off",
             "IRQ           IRQ5           IRQ10",
             "Base address  2F8 (2F8-2FF)",
             "  J1, port A: all 5 caps on the 232 pair",
             "  J5, port A: ECHO cap on, RTS cap on, AUTO open",
             "  J3, port A: TERM open",
             "  J10, port A: cap on IRQ5 (lower pair)",
             "  J9, port B: cap on IRQ10 (upper pair)",
             "  SW1: 1 off, 2 off, 3 off, 4 off, 5 off, 6 on, 7 off",
             "    setserial /dev/ttyS2 port 0x2F8 irq 5 uart 16550A",
             "    /dev/ttyS3 port 0x___ irq 10 uart 16550A",
             "  Base address: 2F8-2FF is in use on this machine by serial",
             "  Port A: IRQ5 is the classic LPT2 line",
         })
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();
    // Nothing known on IRQ10, so port B has no note.
    EXPECT_FALSE(text.contains(u"Port B:")) << text.toStdString();
}

TEST_F(SettingsSheetTest, IrqPopupStatusBarNotesTheChosenLine)
{
    OpenByCircle(form->IRQA, form->IRQPanel);
    Click(form->IRQA); // pinned, so that the mouse may go to the lists
    // The popup is open but no IRQ is chosen yet, so the text is empty and not the "<no popup>"
    // marker.
    EXPECT_EQ(StatusText(form->IRQPanel), QString());

    Choose(form->IRQBoxA, 3); // IRQ4, taken by ttyS0 through I/O APIC pin 4
    // Actual use on this machine goes before the classic map. With an empty source the same choice
    // gives the COM1/COM3 note instead, as a later test shows.
    EXPECT_EQ(StatusText(form->IRQPanel), "IRQ4 is in use on this machine by ttyS0");
    EXPECT_EQ(form->IRQBoxA->ItemIndex(), 3) << "a note never refuses a choice";

    // Port A still has IRQ4, which is in use, yet the note goes away: the status bar speaks of the
    // line chosen last, not of both ports together.
    Choose(form->IRQBoxB, 8); // IRQ11: nothing known there
    EXPECT_EQ(StatusText(form->IRQPanel), QString());

    // Clicking an open jumper gives its line to port B, a second click gives it to port A and a
    // third opens it again. Port B had IRQ11, so its list has to move from position 8 to 6.
    Click(form->IRQJumpers[6]); // IRQ7 to port B
    EXPECT_EQ(form->IRQBoxB->ItemIndex(), 6);
    EXPECT_EQ(StatusText(form->IRQPanel), "IRQ7 is the classic LPT1 line");

    Click(form->IRQJumpers[6]); // to port A
    EXPECT_EQ(StatusText(form->IRQPanel), "IRQ7 is the classic LPT1 line");
    Click(form->IRQJumpers[6]); // open: no line chosen
    EXPECT_EQ(StatusText(form->IRQPanel), QString());

    Choose(form->IRQBoxA, 0); // None
    EXPECT_EQ(StatusText(form->IRQPanel), QString());
}

// A reader (the summary, a save, the sheet) may make the jumper row before the
// panel is ever entered: its jumpers raise their notes all the same.
TEST_F(SettingsSheetTest, IrqJumpersMadeByAReaderStillNoteTheirLine)
{
    form->CurrentSettings();
    ASSERT_NE(form->IRQJumpers[6], nullptr);
    OpenByCircle(form->IRQA, form->IRQPanel);
    Click(form->IRQA);
    Click(form->IRQJumpers[6]); // IRQ7 to port B
    EXPECT_EQ(StatusText(form->IRQPanel), "IRQ7 is the classic LPT1 line");
}

TEST_F(SettingsSheetTest, BaseAddressPopupStatusBarNotesTheRange)
{
    OpenByCircle(form->BaseA, form->BasePanel);
    auto *popup = qobject_cast<TPopupForm *>(form->BasePanel->window());
    ASSERT_TRUE(popup);
    const auto places = [popup] {
        QList<QRect> rects;
        for (QWidget *w : popup->Client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != popup->StatusBar())
                rects << w->geometry();
        return rects;
    };
    const QList<QRect> opened = places();
    const QSize openedSize = popup->size();
    TypeAddress(QStringLiteral("3F8"), false);
    EXPECT_EQ(StatusText(form->BasePanel), "3F8-3FF is in use on this machine by serial");
    TypeAddress(QStringLiteral("300"), false);
    EXPECT_EQ(StatusText(form->BasePanel), QString());
    // Enter rounds 204 to 200: the note follows the address the switch shows.
    TypeAddress(QStringLiteral("204"), true);
    EXPECT_EQ(form->BaseBA->BaseAddressStr(), "200");
    EXPECT_EQ(StatusText(form->BasePanel), "200-207 is the classic game port range");
    // The note is shown whole: a longer one wraps and the status bar takes the
    // lines below everything else, which keeps its place and size.
    auto *slot = popup->StatusBar()->findChild<QLabel *>();
    ASSERT_TRUE(slot);
    EXPECT_LE(slot->heightForWidth(slot->width()), slot->height());
    EXPECT_EQ(places(), opened);
    // Without a note the popup is as it opened.
    TypeAddress(QStringLiteral("300"), false);
    EXPECT_EQ(popup->StatusBar()->height(), 19);
    EXPECT_EQ(popup->size(), openedSize);
    EXPECT_EQ(places(), opened);
}

TEST_F(SettingsSheetTest, UnreadableMachineGivesNoNotesAndNoBox)
{
    // Replaces the recording with a source that holds no files, so every lookup of the machine's
    // state comes up empty.
    form->SetSystemSource(std::make_shared<MemoryTextSource>());
    OpenByCircle(form->IRQA, form->IRQPanel);
    Click(form->IRQA); // pinned, so that the mouse may go to the lists
    Choose(form->IRQBoxA, 3);
    // The classic map still knows COM1's line.
    EXPECT_EQ(StatusText(form->IRQPanel), "IRQ4 is the classic COM1/COM3 line");
    const QString text = SettingsSummaryText(form->CurrentSettings());
    // Without the driver's table there is no telling which ports are free, so the numbering starts
    // at ttyS4 and the text has to say that this is assumed.
    EXPECT_TRUE(text.contains(u"setserial /dev/ttyS4 port 0x200 irq 4")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"ttyS numbers assumed")) << text.toStdString();
}

TEST_F(SettingsSheetTest, DrawnIrqRowIsTheLibrarysJumperInItsState)
{
    CardSettings settings;
    settings.IrqA = 5;
    settings.IrqB = 14;
    // Port A's jumper is expected in the jsRight state and port B's in jsLeft; a line used by
    // neither port is jsOpen.
    const QImage row = HeaderPicture(SheetHeader::Irq, settings);
    // The library's own vertical jumper, on a white panel, for each state.
    const auto reference = [](TJumperState state) {
        // The jumper is a child of this local panel and is freed with it. White matches the
        // sheet's background, so that the pixel comparison finds no difference around the jumper.
        TRadioPanel panel;
        panel.SetColor(clWhite);
        auto *jumper = new TThreeJumper(&panel);
        jumper->SetOrientation(otRight);
        jumper->setGeometry(0, 0, 18, 43);
        jumper->SetJumperState(state);
        QImage image(18, 43, QImage::Format_RGB32);
        jumper->render(&image);
        // Drops the first and last of the 18 columns, the same trim that drawn applies to the row,
        // so both images are 16 by 43.
        return image.copy(1, 0, 16, 43);
    };
    // Neighbours 17 pixels apart share one column, as on the panel: compare inside it.
    const auto drawn = [&row](int x) { return row.copy(x + 1, 0, 16, 43); };
    // Left edges come to 106 + 68 - 19 = 155 for IRQ5, 206 - 170 - 19 = 17 for IRQ14 and 106 + 17
    // - 19 = 104 for IRQ2. In the first group x grows with the list position; in the second it
    // falls.
    const int irq5x = 106 + 17 * 4 - 19, irq14x = 206 - 17 * 10 - 19, irq2x = 106 + 17 - 19;
    EXPECT_EQ(DifferingPixels(drawn(irq5x), reference(jsRight)), 0);
    EXPECT_EQ(DifferingPixels(drawn(irq14x), reference(jsLeft)), 0);
    EXPECT_EQ(DifferingPixels(drawn(irq2x), reference(jsOpen)), 0);
    // Guards the checks above: if the library drew both states alike, or drew nothing, they would
    // pass without proving anything.
    EXPECT_NE(DifferingPixels(reference(jsLeft), reference(jsRight)), 0);
}

TEST_F(SettingsSheetTest, SavedSheetHoldsTheSettingsInWords)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Open(form->IRQPanel);
    Choose(form->IRQBoxA, 4); // IRQ5
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QString offered;
    // Stands in for the user when the dialog opens. The cast to a reference throws if some other
    // dialog appears, so the test cannot answer the wrong one unnoticed.
    Application->DialogHook = [&](QDialog &dialog) {
        auto &files = dynamic_cast<QFileDialog &>(dialog);
        // Read before selectFile() replaces the selection, so this is the name the program itself
        // proposed.
        offered = files.selectedFiles().value(0);
        files.selectFile(path);
        return int(QDialog::Accepted);
    };
    form->SaveSettingsSheet1->Click();
    EXPECT_TRUE(offered.endsWith(u"/TX-7Q-settings.pdf")) << offered.toStdString();

    const QString text = PdfText(path);
    for (const char *expected :
         {"TX-7Q Settings Sheet", "RS-422/485", "200 (200-207)", "IRQ5", "J10, port A: cap on IRQ5",
          "SW1: 1 on, 2 on, 3 on, 4 on, 5 on, 6 on, 7 off",
          "setserial /dev/ttyS2 port 0x200 irq 5 uart 16550A", "port 0x___",
          "200-207 is the classic game port range", "IRQ5 is the classic LPT2 line"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();
}

TEST_F(SettingsSheetTest, CancelledSaveWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    Application->DialogHook = [&](QDialog &dialog) {
        // A file is selected even though the dialog is refused, so a save that looked at the file
        // name and not at the result would leave a file behind.
        dynamic_cast<QFileDialog &>(dialog).selectFile(path);
        return int(QDialog::Rejected);
    };
    form->SaveSettingsSheet1->Click();
    EXPECT_FALSE(QFile::exists(path));
}

namespace {

// Accepts the first `room` bytes, then refuses every write, as a device that
// fills up part-way.
class FillingDevice : public QIODevice
{
public:
    // Opened at once, since a QIODevice has to be open before anything can be written to it.
    explicit FillingDevice(qint64 room) : FRoom(room) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        // Room still left. With 16384 in all and 16000 written, a write of 1000 takes 384 and the
        // next one is refused.
        const qint64 fits = std::min(length, FRoom - written.size());
        if (fits <= 0)
            return -1;
        written.append(data, fits);
        // May be less than length. A short write is not an error by itself, so the writer has to
        // notice the missing bytes or the refusal that follows.
        return fits;
    }

private:
    // The total capacity, which stays the same; what is left is worked out from the size of
    // written.
    qint64 FRoom;
};

} // namespace

class SheetOntoFillingDevice : public ::testing::TestWithParam<qint64>
{
};

TEST_P(SheetOntoFillingDevice, ReportsTheRefusedBytes)
{
    // The parameter is the number of bytes accepted. Zero fails on the first write, and 16384
    // fails later because a whole sheet is larger, which the full-disk test below asserts.
    FillingDevice device(GetParam());
    EXPECT_FALSE(WriteSettingsSheetPdf(device, CardSettings{}));
    EXPECT_LE(device.written.size(), GetParam());
}

// Nothing at all, and part-way through the page.
INSTANTIATE_TEST_SUITE_P(SettingsSheet, SheetOntoFillingDevice,
                         ::testing::Values(qint64(0), qint64(16384)),
                         [](const auto &info) { return "After" + std::to_string(info.param); });

TEST(SettingsSheet, OnlyTheWholeFileCountsAsWritten)
{
    // A device that never fills up, used to learn the size of a complete file for the second half
    // of the test.
    FillingDevice device(std::numeric_limits<qint64>::max());
    ASSERT_TRUE(WriteSettingsSheetPdf(device, CardSettings{}));
    EXPECT_TRUE(device.written.startsWith("%PDF-"));
    EXPECT_TRUE(device.written.trimmed().endsWith("%%EOF"));
    // A few bytes short: only the trailer, written as the painter ends, is refused.
    FillingDevice shortOfTheEnd(device.written.size() - 10);
    EXPECT_FALSE(WriteSettingsSheetPdf(shortOfTheEnd, CardSettings{}));
}

// A folder whose disk fills up part-way through a save, made two ways: a tmpfs
// with 16 KiB left (skipped where this process may not mount), and a 16 KiB
// limit on the size of the files this process writes.
class SaveOntoAFullDisk : public SettingsSheetTest,
                          public ::testing::WithParamInterface<FullDiskKind>
{
protected:
    // A fixture member, so it outlives the FullDisk object in the test body, which works on this
    // folder and has to be gone before the folder is removed.
    QTemporaryDir dir;
};

TEST_P(SaveOntoAFullDisk, SaysSoAndLeavesTheFolderAsItWas)
{
    ASSERT_TRUE(dir.isValid());
    // An earlier sheet with other settings, saved while the disk had room.
    QBuffer earlierSheet;
    // Written to memory first: the size can then be checked against the 16 KiB limit, and the same
    // bytes serve later to show that the file on disk is unchanged.
    earlierSheet.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteSettingsSheetPdf(earlierSheet, CardSettings{}));
    const QByteArray earlier = earlierSheet.data();
    ASSERT_GT(earlier.size(), 16 * 1024); // a new sheet cannot fit in what is left
    const QString over = dir.filePath(QStringLiteral("TX-7Q-settings.pdf"));
    const QString fresh = dir.filePath(QStringLiteral("new.pdf"));
    FullDisk disk(GetParam(), dir.path());
    if (!disk.Fill(earlier, over, 16 * 1024))
        GTEST_SKIP() << "no way to fill a disk here (needs mount rights or setrlimit)";

    MessageBoxRecorder boxes;
    // Two cases on the same full disk: saving over an existing sheet, which must survive, and
    // saving under a new name, which must leave no partial file.
    for (const QString &path : {over, fresh}) {
        // Captures the loop variable by reference, which holds because the save runs within
        // Click() and the next pass sets a new hook.
        Application->DialogHook = [&path](QDialog &dialog) {
            dynamic_cast<QFileDialog &>(dialog).selectFile(path);
            return int(QDialog::Accepted);
        };
        form->SaveSettingsSheet1->Click();
    }
    disk.Lift();

    // Comparing the whole list also checks that each failed save shows exactly one message, in the
    // order of the saves.
    EXPECT_EQ(
        boxes.texts,
        (QStringList{QStringLiteral("The settings sheet could not be written to %1.").arg(over),
                     QStringLiteral("The settings sheet could not be written to %1.").arg(fresh)}));
    QFile file(over);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole PDF
    // files.
    EXPECT_TRUE(file.readAll() == earlier) << "the earlier sheet was changed";
    // Hidden and system entries are included, so a temporary file left by a failed save is found
    // even if its name starts with a dot.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("TX-7Q-settings.pdf")});
}

// Printing to a file, answered Yes over an earlier one, is the same save.
TEST_P(SaveOntoAFullDisk, PrintToFileSaysSoAndLeavesTheEarlierFile)
{
    ASSERT_TRUE(dir.isValid());
    const QByteArray earlier(60000, 'e');
    const QString over = dir.filePath(QStringLiteral("sheet.pdf"));
    FullDisk disk(GetParam(), dir.path());
    if (!disk.Fill(earlier, over, 16 * 1024))
        GTEST_SKIP() << "no way to fill a disk here (needs mount rights or setrlimit)";
    MessageBoxRecorder boxes;
    Application->DialogHook = [&](QDialog &dialog) {
        QPrinter *printer = dynamic_cast<QPrintDialog &>(dialog).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(over);
        return int(QDialog::Accepted);
    };
    form->PrintSettingsSheet1->Click();
    disk.Lift();
    EXPECT_EQ(
        boxes.texts,
        QStringList{QStringLiteral("The settings sheet could not be written to %1.").arg(over)});
    QFile file(over);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == earlier) << "the earlier file was cut";
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("sheet.pdf")});
}

INSTANTIATE_TEST_SUITE_P(SettingsSheet, SaveOntoAFullDisk,
                         ::testing::Values(FullDiskKind::SmallTmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto &info) { return FullDiskName(info.param); });

TEST_F(SettingsSheetTest, PrintedSheetGoesToThePrinterTheDialogSet)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    Application->DialogHook = [&](QDialog &dialog) {
        // This is the printer object the dialog works on. Changing it here, as a user's choices
        // would, shows that the program prints with those settings and not with a printer of its
        // own.
        QPrinter *printer = dynamic_cast<QPrintDialog &>(dialog).printer();
        // PDF output to a file needs no real printer and can be read back as text.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return int(QDialog::Accepted);
    };
    form->PrintSettingsSheet1->Click();
    // If nothing was printed to path, PdfText() gives an empty string and this fails.
    EXPECT_TRUE(PdfText(path).contains(u"J9 and J10, port B: no cap (IRQ None)"));
}

// Installed, the module lies in its own directory under the libraries, which
// the program finds from where it lies itself.
TEST(PrintModule, IsLookedForBesideTheProgramAndWhereAnInstallPutsIt)
{
    // The install path is taken relative to the parent of the program's directory. cleanPath()
    // below folds the "..", so a program in /opt/x/bin with a module directory lib/m gives
    // /opt/x/lib/m; the comparison is by text.
    const QDir prefix(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QStringList directories = PrintModuleDirectories();
    // More than two is allowed, because SettingsSheetTest adds the build directory when it runs in
    // the same process.
    ASSERT_GE(directories.size(), 2);
    EXPECT_EQ(directories[0], QCoreApplication::applicationDirPath());
    EXPECT_EQ(directories[1],
              QDir::cleanPath(prefix.filePath(QStringLiteral(SETUP_PRINT_MODULE_DIR))));
}

TEST_F(SettingsSheetTest, CopyPutsTheSummaryOnTheClipboard)
{
    // Emptied first, so that text left from before cannot pass for the command's result.
    QGuiApplication::clipboard()->clear();
    form->CopySettingsSummary1->Click();
    const QString copied = QGuiApplication::clipboard()->text();
    // The same content as the sheet; only the minute may have moved on.
    EXPECT_EQ(copied.section(u'\n', 1),
              SettingsSummaryText(form->CurrentSettings()).section(u'\n', 1));
    // Two empty texts would also compare equal above, so this makes sure that the summary really
    // was copied.
    EXPECT_TRUE(copied.contains(u"SW1: 1 on"));
}

TEST(CardSettingsWords, HeadersNameTheirCapsAndTheRowIsSplitAtTen)
{
    CardSettings s;
    s.Protocol = jsOpen;
    s.IrqA = 10; // first line of J9
    s.IrqB = 7;  // last line of J10
    s.RtsFitted = true;
    s.AutoFitted = false;
    s.BiasFitted = false;
    // Index 0 is port A's line and 1 is port B's. value() gives an empty string when the index is
    // out of range, so a missing line fails the check without a crash.
    EXPECT_EQ(ProtocolWords(s).Lines.value(1), "J2, port B: open (no caps)");
    // The IRQ picks the header, J10 up to IRQ7 and J9 from IRQ10, while the port picks the pair:
    // lower for A, upper for B. Here the ports are crossed compared with the panel test, which
    // tells the two rules apart.
    EXPECT_EQ(IrqWords(s).Lines, (QStringList{"J9, port A: cap on IRQ10 (lower pair)",
                                              "J10, port B: cap on IRQ7 (upper pair)"}));
    EXPECT_EQ(EchoRtsWords(s).Lines.value(0), "J5, port A: ECHO cap on, RTS cap on, AUTO open");
    EXPECT_EQ(BiasWords(s).Lines.value(1), "J8, port B: both BIAS open");
    EXPECT_EQ(SettingsRows(s)[0].PortB, "none (jumpers not installed)");
    // The last address is the base plus 7: 3F0 + 7 = 3F7.
    EXPECT_EQ(RangeText(0x3F0), "3F0-3F7");
    // No notes at all is said, not left blank.
    EXPECT_TRUE(SettingsSummaryText(s).contains(u"Notes:\n  none: "));
}
