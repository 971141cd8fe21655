// The installed-cards window and its File-menu entry, fed from a registry in memory.
#include "TableTranslator.h"
#include "TestUtil.h"
#include "platform/Application.h"
#include "platform/Menus.h"
#include "platform/Registry.h"
#include "setupctrls/SetupSupporter.h"

#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs TSetupSupporter's idle pass against a registry held in memory and checks what comes out:
// the lines of the installed-cards window, its header, the File-menu entry and the help text. A
// test stores a device count and a block of 64-byte records, may change the card texts or the
// supporter's settings, and then calls Build for one pass. The fixture's OnGetCardString handler
// notes the index of each record it is handed, so a test can tell records that were skipped from
// records that were examined but got no line. The parameterised suites use the same fixture for
// registries with missing, short, oversized or wrongly typed values.
const QString Key = QStringLiteral("Software\\BUSWALK\\KXDRV\\Parameters");
const QString NotFound = QStringLiteral("No Card Found In Registry");

// The four bytes of a REG_DWORD, low byte first whatever the host's byte order: 3 gives 03 00 00
// 00 and -3 gives FD FF FF FF.
QByteArray Dword(qint32 value)
{
    QByteArray data(4, '\0');
    qToLittleEndian<qint32>(value, data.data());
    return data;
}

// Records with the given vendors; each record's DeviceID is its index, so the
// event can tell which record it was handed.
QByteArray Records(const QList<quint16> &vendors)
{
    // Zero-filled, so every field not written below reads as 0. Record i starts at i * 64, with
    // the vendor at offset 0 and the index at offset 2: record 2 has them at bytes 128 and 130.
    QByteArray data(vendors.size() * 64, '\0');
    for (int i = 0; i < vendors.size(); ++i) {
        qToLittleEndian<quint16>(vendors[i], data.data() + i * 64);
        qToLittleEndian<quint16>(quint16(i), data.data() + i * 64 + 2);
    }
    return data;
}

// Records that all pass the vendor check, told apart by their index alone.
QList<quint16> Makers(int count)
{
    return QList<quint16>(count, MakerVendorID);
}

// Holds the form, menu, supporter and registry of one test. The supporter is given the address of
// the registry member; TearDown deletes the form before the fixture's members are destroyed, so
// the registry is still there at that point.
class InstalledCards : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Application is shared by all tests in the process, so its main form is kept here and put
        // back in TearDown.
        previousMain = Application->MainForm();
        main = new TForm;
        menu = new TMainMenu(main);
        file = new TMenuItem(main);
        // The ampersand matters: the entry is added to an item captioned "&File", and a plain
        // "File" gets none.
        file->SetCaption("&File");
        auto *exit = new TMenuItem(main);
        exit->SetCaption("&Exit");
        menu->Add(file);
        // An item already in the menu, so that a test can see the new entry placed above it.
        file->Add(exit);
        main->SetMenu(menu);
        Application->SetMainForm(main);

        sup = new TSetupSupporter(main);
        sup->SetCompanyName("ORVEX");
        sup->SetCardNameA("TX-7Q");
        sup->SetCardNameB("TX-9QR");
        sup->SetRegistry(&registry);
        // Describes a card by its record index, or not at all when told so.
        sup->OnGetCardString = [this](TObject *sender, PPCI_COMMON_CONFIG pcc) {
            EXPECT_EQ(sender, sup);
            // Checked on each call, so any test that uses this handler also fails if another
            // vendor's record is passed to it.
            EXPECT_EQ(pcc->VendorID, MakerVendorID);
            calls << pcc->DeviceID;
            // The default applies when the index is absent from texts. An empty string stored
            // there is returned as it is, which means "not described".
            return texts.value(pcc->DeviceID, QStringLiteral("Card %1").arg(pcc->DeviceID));
        };
    }

    void TearDown() override
    {
        // Put back before the delete, so that Application does not hold a pointer to a destroyed
        // form.
        Application->SetMainForm(previousMain);
        delete main;
    }

    // Sets what the registry claims, independently of how much data SetConfig stores, so the two
    // can disagree.
    void SetCount(qint32 count)
    {
        registry.SetValue(TRootKey::LocalMachine, Key, "NumDevices", {REG_DWORD, Dword(count)});
    }

    void SetConfig(const QByteArray &data, unsigned type = REG_BINARY)
    {
        registry.SetValue(TRootKey::LocalMachine, Key, "PCICommonConfig", {type, data});
    }

    void Build()
    {
        bool done = true;
        // Called directly and not through the event loop, so an exception raised by the pass
        // reaches the test.
        sup->AppIdle(Application, done);
    }

    // Call after Build: the window is dereferenced without a check.
    QStringList MemoLines() const { return sup->PCIForm()->PCIMemo->Lines(); }
    QString Header() const { return sup->HeaderLabel()->Caption(); }

    TForm *previousMain = nullptr;
    TForm *main = nullptr;
    TMainMenu *menu = nullptr;
    TMenuItem *file = nullptr;
    TSetupSupporter *sup = nullptr;
    TMemoryRegistry registry;
    QList<int> calls;
    QHash<int, QString> texts;
};

TEST_F(InstalledCards, ListsTheMakersDescribedCardsInRecordOrder)
{
    // The maker's cards in records 0 and 2, another vendor's device in record 1.
    SetCount(3);
    SetConfig(Records({MakerVendorID, 0x8086, MakerVendorID}));
    // Record 2 is still handed to the handler, as the calls below show, but its empty text gives
    // no line.
    texts[2] = QString();
    Build();
    EXPECT_EQ(calls, QList<int>({0, 2}));
    EXPECT_EQ(MemoLines(), QStringList{"Card 0"});
    EXPECT_EQ(Header(), "TX-7Q Series Setup Program");

    calls.clear();
    texts.clear();
}

TEST_F(InstalledCards, EveryMakerCardDescribedGivesOneLineEach)
{
    SetCount(4);
    SetConfig(Records(Makers(4)));
    Build();
    EXPECT_EQ(MemoLines(), QStringList({"Card 0", "Card 1", "Card 2", "Card 3"}));
    EXPECT_EQ(Header(), "TX-7Q Series Setup Program");
}

// The handler replaces itself while it runs; the closure that runs must outlive
// the call, and later records go to the new handler.
TEST_F(InstalledCards, HandlerMayReplaceItselfWhileItRuns)
{
    SetCount(2);
    SetConfig(Records(Makers(2)));
    // The closure below becomes the token's sole owner, so the weak pointer expires exactly when
    // the closure is destroyed.
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> watch = token;
    bool alive = false;
    sup->OnGetCardString = [s = sup, w = &watch, flag = &alive,
                            token = std::move(token)](TObject *, PPCI_COMMON_CONFIG) {
        // Both captures are copied to locals first: if the assignment below destroyed the running
        // closure, reading a capture afterwards would touch freed memory.
        const auto watched = w;
        bool *const aliveFlag = flag;
        s->OnGetCardString = [](TObject *, PPCI_COMMON_CONFIG) { return QStringLiteral("next"); };
        *aliveFlag = !watched->expired();
        return QStringLiteral("first");
    };
    Build();
    EXPECT_TRUE(alive);
    // Record 0 was answered by the closure that ran, record 1 by its replacement.
    EXPECT_EQ(MemoLines(), QStringList({"first", "next"}));
}

TEST_F(InstalledCards, NothingDescribedIsNotFound)
{
    SetCount(2);
    SetConfig(Records(Makers(2)));
    texts[0] = texts[1] = QString();
    Build();
    // Both records were examined; it is the lack of any text that leads to the not-found line.
    EXPECT_EQ(calls.size(), 2);
    EXPECT_EQ(MemoLines(), QStringList{NotFound});
    EXPECT_EQ(Header(), "No TX-7Q Series Card Found");
}

TEST_F(InstalledCards, NotFoundWithoutSeries)
{
    SetCount(1);
    SetConfig(Records({0x1234}));
    // Without the series the header loses "Series Card", compared with the test above.
    sup->SetbSeries(false);
    Build();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(MemoLines(), QStringList{NotFound});
    EXPECT_EQ(Header(), "No TX-7Q Found");
}

// Registries that hold no usable list, or less of one than they claim.
struct RegistryCase
{
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    // Receives the fixture as its base class; the cases cast it back to R, where the setters are
    // public.
    std::function<void(InstalledCards *, TMemoryRegistry &)> setup;
    // How many leading records the handler must see; 0 also stands for the not-found line and
    // header.
    int calls;
};

// The fixture's setters are protected, and the case lambdas are outside the class, so they are
// made public here.
class InstalledCardsRegistry : public InstalledCards,
                               public ::testing::WithParamInterface<RegistryCase>
{
public:
    using InstalledCards::SetConfig;
    using InstalledCards::SetCount;
};

TEST_P(InstalledCardsRegistry, ExaminesOnlyWholeRecordsRead)
{
    GetParam().setup(this, registry);
    Build();
    EXPECT_EQ(calls.size(), GetParam().calls);
    // Call i must be for record i: in order, with no gap or repeat.
    for (int i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i], i);
    if (GetParam().calls == 0) {
        EXPECT_EQ(MemoLines(), QStringList{NotFound});
        EXPECT_EQ(Header(), "No TX-7Q Series Card Found");
    } else {
        EXPECT_EQ(MemoLines().size(), GetParam().calls);
        EXPECT_EQ(Header(), "TX-7Q Series Setup Program");
    }
    // Holds for every case here, unusable lists included: the pass got to its end. After a read
    // error it is false.
    EXPECT_TRUE(sup->ShowHelpPending());
}

using R = InstalledCardsRegistry;
INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledCardsRegistry,
    ::testing::Values(
        RegistryCase{"KeyMissingAndCreatable", [](auto *, auto &) {}, 0},
        RegistryCase{"KeyMissingNotCreatable",
                     [](auto *, TMemoryRegistry &r) { r.SetCreatable(false); }, 0},
        RegistryCase{"CountMissing",
                     [](auto *t, auto &) { static_cast<R *>(t)->SetConfig(Records(Makers(2))); },
                     0},
        RegistryCase{
            "CountNotAnInteger",
            [](auto *t, TMemoryRegistry &r) {
                // The bytes are those of a valid count of 2; the type alone makes it unusable.
                r.SetValue(TRootKey::LocalMachine, Key, "NumDevices", {REG_BINARY, Dword(2)});
                static_cast<R *>(t)->SetConfig(Records(Makers(2)));
            },
            0},
        RegistryCase{"CountZero",
                     [](auto *t, auto &) {
                         static_cast<R *>(t)->SetCount(0);
                         // Not even read: its wrong type would raise otherwise.
                         static_cast<R *>(t)->SetConfig("text", REG_SZ);
                     },
                     0},
        RegistryCase{"CountNegative",
                     [](auto *t, auto &) {
                         // Two good records are present, so no calls means that the count was
                         // refused.
                         static_cast<R *>(t)->SetCount(-3);
                         static_cast<R *>(t)->SetConfig(Records(Makers(2)));
                     },
                     0},
        RegistryCase{"ConfigMissing", [](auto *t, auto &) { static_cast<R *>(t)->SetCount(2); }, 0},
        RegistryCase{"ConfigShorterThanCount",
                     [](auto *t, auto &) {
                         // Three records are 192 bytes; the 160 kept are 2 * 64 + 32, so two are
                         // examined although four are claimed.
                         static_cast<R *>(t)->SetCount(4);
                         // Two whole records and half of a third.
                         static_cast<R *>(t)->SetConfig(Records(Makers(3)).left(160));
                     },
                     2},
        RegistryCase{"CountAboveBuffer",
                     [](auto *t, auto &) {
                         // Data and count agree, so this is no read error, yet the examination
                         // stops after 64 records.
                         static_cast<R *>(t)->SetCount(100);
                         static_cast<R *>(t)->SetConfig(Records(Makers(100)));
                     },
                     64},
        RegistryCase{"CountAboveBufferShortData",
                     [](auto *t, auto &) {
                         // Five records are 320 bytes; the data run out before either the count or
                         // the 64-record limit.
                         static_cast<R *>(t)->SetCount(100);
                         static_cast<R *>(t)->SetConfig(Records(Makers(5)));
                     },
                     5},
        RegistryCase{"UntypedConfigAccepted",
                     [](auto *t, auto &) {
                         // REG_NONE is read like REG_BINARY, unlike the string and integer types
                         // in the cases further down.
                         static_cast<R *>(t)->SetCount(1);
                         static_cast<R *>(t)->SetConfig(Records(Makers(1)), REG_NONE);
                     },
                     1}),
    [](const auto &info) { return std::string(info.param.name); });

struct BadConfigCase
{
    const char *name;
    unsigned type;
    // Compared with a count of 2: 3 records make 192 bytes where 128 are expected. The other cases
    // store 2, so that only their type is wrong.
    int records;
};

class InstalledCardsBadConfig : public InstalledCards,
                                public ::testing::WithParamInterface<BadConfigCase>
{
};

TEST_P(InstalledCardsBadConfig, ReadErrorEndsTheBuildPass)
{
    SetCount(2);
    SetConfig(Records(Makers(GetParam().records)), GetParam().type);
    // Caught by hand so that the message can be compared; the failure line is reached if Build
    // returns normally.
    try {
        Build();
        ADD_FAILURE() << "no read error";
    } catch (const ERegistryException &e) {
        // Data larger than the count allows raise the same message as data of a wrong type.
        EXPECT_EQ(e.Message(), "Invalid data type for 'PCICommonConfig'");
    }
    // The window stays open with an empty memo; the header never got its caption.
    ASSERT_NE(sup->PCIForm(), nullptr);
    EXPECT_TRUE(sup->PCIForm()->isVisible());
    EXPECT_TRUE(MemoLines().isEmpty());
    EXPECT_TRUE(Header().isEmpty());
    EXPECT_TRUE(calls.isEmpty());
    // The exception left the pass before the help was made pending or the timer started.
    EXPECT_FALSE(sup->ShowHelpPending());
    EXPECT_FALSE(sup->TimerActive());
}

INSTANTIATE_TEST_SUITE_P(Cases, InstalledCardsBadConfig,
                         ::testing::Values(BadConfigCase{"LargerThanCount", REG_BINARY, 3},
                                           BadConfigCase{"String", REG_SZ, 2},
                                           BadConfigCase{"ExpandString", REG_EXPAND_SZ, 2},
                                           BadConfigCase{"Integer", REG_DWORD, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(InstalledCards, ReadErrorReachesTheStandardReport)
{
    SetCount(1);
    SetConfig("x", REG_SZ);
    // Must exist before the loop runs, since the error is reported in a message box.
    MessageBoxRecorder reports;
    // Goes through the application's own idle event, so the exception ends in its standard report
    // and not in this test.
    Application->OnIdle = [this](TObject *sender, bool &done) { sup->AppIdle(sender, done); };
    // Nothing in this test clears OnIdle before this wait ends, so an empty handler shows that the
    // pass has detached itself.
    RunLoopUntil([this] { return !Application->OnIdle; });
    // More idle moments: the pass is not retried.
    RunLoopUntil([] { return false; }, 50);
    // The closure captures the fixture, so it must not stay behind if the wait ended with it still
    // set.
    Application->OnIdle = nullptr;
    // A second pass would add another report here and another window below.
    EXPECT_EQ(reports.texts, QStringList{"Invalid data type for 'PCICommonConfig'"});
    EXPECT_EQ(main->findChildren<TPCIForm *>().size(), 1);
}

TEST_F(InstalledCards, WindowOpensAtOnceWithItsControls)
{
    // Large enough to hold the whole window, which the frame check below relies on.
    main->setGeometry(100, 100, 1000, 800);
    SetCount(1);
    SetConfig(Records(Makers(1)));
    Build();
    TPCIForm *form = sup->PCIForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parent(), main);
    EXPECT_EQ(form->objectName(), "PCIForm");
    EXPECT_EQ(form->Caption(), "TX-7Q Cards installed");
    EXPECT_EQ(form->FormStyle(), fsStayOnTop);
    EXPECT_EQ(form->Position(), poDefaultPosOnly);
    EXPECT_TRUE(form->isVisible());
    // Nothing places windows offscreen: it opens over the main window's
    // middle, not at (0, 0) over its menu.
    EXPECT_TRUE(main->frameGeometry().contains(form->frameGeometry()))
        << testing::PrintToString(form->frameGeometry());
    EXPECT_TRUE(form->PCIMemo->isVisible());
    EXPECT_TRUE(form->PCIMemo->isReadOnly());
    EXPECT_TRUE(form->PCIMemo->font().bold());
    EXPECT_EQ(form->PCIMemo->font().pointSize(), 10);
    // Placed from a new window's outer width (320 plus any frame) and not moved
    // by the fitting.
    TForm fresh;
    // Shown first, so that its outer width includes any frame. With no frame the button's left
    // edge is (320 - 73) / 2 = 123, rounded down.
    fresh.Show();
    EXPECT_EQ(form->CloseButton->geometry(), QRect((fresh.Width() - 73) / 2, 105, 73, 25));
    EXPECT_TRUE(form->CloseButton->Cancel());
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(313, 130));

    // The help text tells where to find the list.
    EXPECT_TRUE(sup->BuildHelpRtf().endsWith(
        "To see a list of TX-7Q cards installed, click \"Display TX-7Q Cards Installed\" under "
        "the File menu.\\par\\par\r\n}"));

    // The key is typed into the memo, so this also shows that Escape gets from there to the Cancel
    // button.
    QTest::keyClick(form->PCIMemo, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(InstalledCards, FileMenuGainsTheEntryOnTop)
{
    // The registry is empty here: the entry does not depend on any card being found.
    Build();
    ASSERT_EQ(file->Count(), 2);
    TMenuItem *entry = file->Items(0);
    EXPECT_EQ(entry->Name(), "DisplayPCI");
    EXPECT_EQ(entry->Caption(), "Display TX-7Q Cards Installed");
    EXPECT_EQ(entry->parent(), file);
    EXPECT_EQ(file->Items(1)->Caption(), "&Exit");

    // Close hides the window; the entry shows it again with the same lines.
    TPCIForm *form = sup->PCIForm();
    // Kept to show that the entry brings back the same window with its contents unchanged.
    const QStringList lines = MemoLines();
    QTest::mouseClick(form->CloseButton, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    entry->Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(MemoLines(), lines);
}

TEST_F(InstalledCards, EveryTitleUsesCardNameB)
{
    // Set before Build, the pass that makes the window, the entry and the help.
    sup->SetUseCardNameB(true);
    SetCount(1);
    SetConfig(Records(Makers(1)));
    Build();
    EXPECT_EQ(file->Items(0)->Caption(), "Display TX-9QR Cards Installed");
    EXPECT_EQ(sup->PCIForm()->Caption(), "TX-9QR Cards installed");
    EXPECT_EQ(Header(), "TX-9QR Series Setup Program");
    EXPECT_TRUE(
        sup->HelpForm()->HelpRich->toPlainText().startsWith("ORVEX TX-9QR Series Setup Program"));
    EXPECT_TRUE(sup->HelpForm()->HelpRich->toPlainText().contains(
        "To see a list of TX-9QR cards installed, click \"Display TX-9QR Cards Installed\""));
}

TEST_F(InstalledCards, NoEntryWithoutAnAmpersandFileItemOrAMenu)
{
    file->SetCaption("File");
    Build();
    EXPECT_EQ(file->Count(), 1);
    EXPECT_NE(sup->PCIForm(), nullptr);
    EXPECT_TRUE(sup->PCIForm()->isVisible());

    // A window without a main menu still gets the installed-cards window.
    TForm bare;
    // The supporter is declared after the form it is given, so it is destroyed first and neither
    // is deleted twice.
    Application->SetMainForm(&bare);
    TSetupSupporter other(&bare);
    other.SetRegistry(&registry);
    // This handler expects sup as its sender; with no count in the registry it is not called here.
    other.OnGetCardString = sup->OnGetCardString;
    bool done = true;
    other.AppIdle(Application, done);
    EXPECT_NE(other.PCIForm(), nullptr);
    // Must come before bare goes out of scope, or Application would keep a pointer to a destroyed
    // form.
    Application->SetMainForm(main);
}

// A translated program's File menu takes the entry, and the help names the
// entry with the same words.
TEST_F(InstalledCards, TranslatedFileMenuTakesTheEntry)
{
    // %1 takes the card name and %2 the entry's caption, itself translated, so the help quotes
    // what the menu shows.
    TableTranslator german({
        {"&File", "&Datei"},
        {"Display %1 Cards Installed", "Installierte %1-Karten anzeigen"},
        {"To see a list of %1 cards installed, click \"%2\" under the File menu.",
         "Eine Liste der installierten %1-Karten erhalten Sie im Menü „Datei“ mit „%2“."},
    });
    // SetUp gave the item its English caption, so the translated one is set by hand for the search
    // to match.
    file->SetCaption("&Datei");
    Build();
    ASSERT_EQ(file->Count(), 2);
    EXPECT_EQ(file->Items(0)->Caption(), "Installierte TX-7Q-Karten anzeigen");
    EXPECT_TRUE(sup->HelpForm()->HelpRich->toPlainText().contains(
        "Eine Liste der installierten TX-7Q-Karten erhalten Sie im Menü „Datei“ mit "
        "„Installierte TX-7Q-Karten anzeigen“."));
}

} // namespace
