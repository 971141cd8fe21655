// The program in another language, as a German or French technician meets it,
// and in the pseudo-language that the build makes from the catalogues (every
// text accented, longer and bracketed): every window and popup holds no text
// left in English, and no label, button, list item or caption is wider than
// the place it is drawn in, as Qt measures it.
#include "TestUtil.h"
#include "app/form/template.h"
#include "app/sheet/SettingsSheet.h"
#include "app/translations/ProgramLanguage.h"
#include "cardmodel/CardSettings.h"
#include "cardmodel/ConflictNotes.h"
#include "cardmodel/IrqRules.h"
#include "cardmodel/MachineResources.h"
#include "cardmodel/SettingsFile.h"
#include "cardmodel/SheetContent.h"
#include "cardmodel/TextSource.h"
#include "platform/Menus.h"
#include "setupctrls/SetupCtrls.h"
#include "setupctrls/Translations.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// One text as shown: where, what, and the width it needs against the width it
// has (both 0 where it wraps or the widget sizes itself to it).
struct Shown
{
    QString text;
    int need = 0;
    int room = 0;
};
using ShownTexts = std::map<QString, Shown>;

QString WithoutMnemonic(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
}

QString PathOf(const QWidget *w)
{
    QStringList names;
    for (const QObject *o = w; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(u'/');
}

void Note(ShownTexts &out, const QString &where, const QString &text, int need = 0, int room = 0)
{
    if (!text.trimmed().isEmpty())
        out[where] = {text, need, room};
}

void CollectMenu(ShownTexts &out, const QString &where, const QList<QAction *> &actions)
{
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction *action = actions[i];
        if (action->isSeparator())
            continue;
        const QString here = where + u'>' + QString::number(i);
        Note(out, here, action->text());
        if (action->menu())
            CollectMenu(out, here, action->menu()->actions());
    }
}

// Every text a window shows, with what each needs and has.
void Collect(ShownTexts &out, QWidget *window)
{
    Note(out, PathOf(window) + QStringLiteral("#title"), window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(window))
            continue;
        const QString path = PathOf(w);
        Note(out, path + QStringLiteral("#name"), w->accessibleName());
        Note(out, path + QStringLiteral("#description"), w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QRect room = label->contentsRect();
            if (label->wordWrap())
                Note(out, path, label->text(), label->heightForWidth(room.width()), room.height());
            else
                Note(out, path, label->text(),
                     label->fontMetrics().horizontalAdvance(WithoutMnemonic(label->text())),
                     room.width());
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            Note(out, path, button->text(),
                 button->fontMetrics().horizontalAdvance(WithoutMnemonic(button->text())),
                 room.width());
        } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
            QStyleOptionButton option;
            option.initFrom(check);
            const QRect room =
                check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
            Note(out, path, check->text(),
                 check->fontMetrics().horizontalAdvance(WithoutMnemonic(check->text())),
                 room.width());
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i)
                Note(out, path + QStringLiteral("#item%1").arg(i), combo->itemText(i),
                     combo->fontMetrics().horizontalAdvance(combo->itemText(i)), room.width());
        } else if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
            Note(out, path, edit->toPlainText());
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            Note(out, path, rich->toPlainText());
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            CollectMenu(out, path, bar->actions());
        }
    }
}

// Texts that read the same in every language: what is printed on the card,
// names and numbers.
QString WithoutFixedWords(QString text)
{
    static const QRegularExpression fixed(QStringLiteral(
        // The lines Linux reads stay as it needs them, and file names as they are.
        R"(&?\d+ /\S+|)"
        R"((setserial )?/dev/ttyS\d+ port 0x\S+ irq \d+ uart 16550A|)"
        R"(TX-7Q|TX-9QR|ORVEX|RS-232|RS-422/485|RS-422|RS-485|\+BIAS/-BIAS|\bBIAS\b|\bAUTO\b|)"
        R"(\bRTS\b|\bECHO\b|\bTERM\b|COM-[AB]|\bJ\d+\b|\bSW\d\b|\b[0-9A-F]*[0-9][0-9A-F]*\b)"));
    return text.remove(fixed);
}

// In the pseudo-language every letter a catalogue gave is accented: a plain
// word of two letters or more was never translated.
bool LeftInEnglish(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return WithoutFixedWords(text).contains(word);
}

struct Catalogues
{
    const char *language;
    bool pseudo;
};

void UseCatalogues(const Catalogues &c)
{
    const QString language = QString::fromLatin1(c.language);
    const QString dir = QStringLiteral(SETUP_PSEUDO_DIR);
    SetupTranslations::UseLanguage(
        language, c.pseudo ? dir + QStringLiteral("/setupctrls_pseudo.qm") : QString());
    UseProgramLanguage(language,
                       c.pseudo ? dir + QStringLiteral("/tx7q-setup_pseudo.qm") : QString());
}

// Machines for every note there is: every line and address taken by a device
// whose name is longer than a note keeps, IRQ9 alone taken (IRQ2 arrives
// there), and nothing taken (the classic uses). The names are digits, which
// read the same in every language and are as wide as letters on average.
MemoryTextSource BusyMachine(bool onlyIrq9)
{
    const QByteArray name = QByteArray(26, '0');
    QByteArray interrupts = "           CPU0\n";
    for (int line = 0; line < 16; ++line)
        if (!onlyIrq9 || line == 9)
            interrupts += QByteArray::number(line).rightJustified(4) +
                          ":         10   IO-APIC   1-edge      " + name + "\n";
    QByteArray ioports = "0000-0cf7 : PCI Bus 0000:00\n";
    for (int port = 0x100; port < 0x400 && !onlyIrq9; port += 8)
        ioports += "  " + QByteArray::number(port, 16).rightJustified(4, '0') + '-' +
                   QByteArray::number(port + 7, 16).rightJustified(4, '0') + " : " + name + "\n";
    MemoryTextSource source;
    source.SetFile(QStringLiteral("/proc/interrupts"), interrupts);
    source.SetFile(QStringLiteral("/proc/ioports"), ioports);
    return source;
}

// Every note the interrupt or the address popup can show, each written into
// its status bar and measured there: a word wider than the bar's line, or
// lines taller than the bar has grown to, are cut off. The popup returns to
// its size once the note is gone.
void NoteEveryConflict(ShownTexts &out, TPopupForm *popup, bool interrupts)
{
    QLabel *slot = popup->StatusBar() ? popup->StatusBar()->findChild<QLabel *>() : nullptr;
    if (!slot) {
        ADD_FAILURE() << "no status bar in " << popup->windowTitle().toStdString();
        return;
    }
    const QSize opened = popup->size();
    const MachineResources machines[] = {MachineResources::Read(BusyMachine(false)),
                                         MachineResources::Read(BusyMachine(true)),
                                         MachineResources::Read(MemoryTextSource())};
    const auto note = [&](const QString &where, const QString &text) {
        if (text.isEmpty())
            return;
        popup->SetStatusNote(text);
        const QRect needs =
            QFontMetrics(slot->font())
                .boundingRect(QRect(0, 0, slot->width(), 1 << 20), Qt::TextWordWrap, text);
        if (needs.width() > slot->contentsRect().width())
            Note(out, where, text, needs.width(), slot->contentsRect().width());
        else
            Note(out, where, text, needs.height(), slot->contentsRect().height());
    };
    for (int m = 0; m < 3; ++m) {
        if (interrupts)
            for (const int line : IrqRowLines)
                note(QStringLiteral("note#machine%1/IRQ%2").arg(m).arg(line),
                     IrqNote(line, machines[m]));
        else
            for (std::uint32_t address = 0x100; address < 0x400; address += 8)
                note(QStringLiteral("note#machine%1/%2").arg(m).arg(address, 0, 16),
                     BaseAddressNote(address, machines[m]));
    }
    popup->SetStatusNote(QString());
    EXPECT_EQ(popup->size(), opened) << "the room for notes stays after they have gone";
}

class Language : public ::testing::TestWithParam<Catalogues>
{
protected:
    void TearDown() override
    {
        SetupTranslations::UseLanguage(QString());
        UseProgramLanguage(QString());
    }

    // The main window with every popup opened once, the help and support
    // windows built, and what each shows.
    static ShownTexts EverythingShown()
    {
        ShownTexts shown;
        auto form = std::make_unique<TMainForm>();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseMove(form->Client(), QPoint(1, 1));
        // The supporter's build pass, as the first idle moment runs it.
        Application->SetMainForm(form.get());
        if (const TIdleEvent idle = Application->OnIdle) {
            bool done = true;
            idle(Application, done);
        }
        if (!form->SetSup->HelpForm() || !form->SetSup->TechForm()) {
            ADD_FAILURE() << "the supporter built no help or support window";
            return shown;
        }
        for (TBoardHighlight *circle : form->BoardImage1->findChildren<TBoardHighlight *>()) {
            if (circle->Group().value(0) != circle)
                continue; // one popup a group
            circle->ShowPopup();
            EXPECT_TRUE(WaitFor([&] { return circle->Popup() && circle->Popup()->isVisible(); }))
                << circle->objectName().toStdString();
            if (!circle->Popup())
                continue;
            // The panel's controls built at its first entry show too.
            QTest::qWait(20);
            Collect(shown, circle->Popup());
            if (circle->RadioPanel() == form->IRQPanel || circle->RadioPanel() == form->BasePanel)
                NoteEveryConflict(shown, circle->Popup(), circle->RadioPanel() == form->IRQPanel);
            circle->DoneClick(nullptr);
        }
        Collect(shown, form.get());
        Collect(shown, form->SetSup->HelpForm());
        Collect(shown, form->SetSup->TechForm());
        Application->SetMainForm(nullptr);
        CardSettings settings;
        settings.When = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
        AddMachineFacts(settings, MemoryTextSource());
        const QStringList summary = SettingsSummaryText(settings).split(u'\n');
        for (qsizetype i = 0; i < summary.size(); ++i)
            Note(shown, QStringLiteral("summary#%1").arg(i), summary[i]);
        Note(shown, QStringLiteral("sheet#title"), SheetTitle(settings));
        return shown;
    }
};

} // namespace

TEST_P(Language, EveryWindowAndPopupIsTranslatedAndNothingIsCutOff)
{
    const ShownTexts english = EverythingShown();
    ASSERT_GT(english.size(), 100u);
    UseCatalogues(GetParam());
    const ShownTexts translated = EverythingShown();

    for (const auto &[where, shown] : translated) {
        const std::string at = where.toStdString() + ": " + shown.text.toStdString();
        if (GetParam().pseudo) {
            EXPECT_FALSE(LeftInEnglish(shown.text)) << "left in English: " << at;
        } else if (const auto source = english.find(where); source != english.end()) {
            // Words a translator keeps as they are (Echo, Option, Port A) are
            // fine; whole phrases are not.
            const QString plain = WithoutFixedWords(WithoutMnemonic(shown.text)).simplified();
            const bool phrase = plain.count(u' ') >= 2;
            EXPECT_FALSE(phrase && shown.text == source->second.text) << "left in English: " << at;
        }
        EXPECT_LE(shown.need, shown.room) << "cut off: " << at;
    }
    // The same windows show the same things, in other words.
    for (const auto &[where, shown] : english)
        EXPECT_TRUE(translated.count(where)) << "missing: " << where.toStdString();
}

// Every box in its room and on the page, and no two meeting: texts side by
// side keep a gap, and only labels stand inside a drawing, in its gaps.
void ExpectEveryBoxInItsRoomAndApart(const std::vector<SheetBox> &boxes, const QRectF &page,
                                     const std::string &sheet)
{
    const auto name = [&](const SheetBox &b) {
        return sheet + ": " + (b.Text.isEmpty() ? std::string("(drawing)") : b.Text.toStdString());
    };
    // A hundredth of a point is rounding; a text outside its room is not.
    const auto inside = [](const QRectF &inner, const QRectF &outer) {
        return outer.adjusted(-0.01, -0.01, 0.01, 0.01).contains(inner);
    };
    for (size_t i = 0; i < boxes.size(); ++i) {
        const SheetBox &a = boxes[i];
        EXPECT_TRUE(inside(a.Used, a.Room)) << "out of its cell: " << name(a);
        EXPECT_TRUE(inside(a.Used, page)) << "off the page: " << name(a);
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const SheetBox &b = boxes[j];
            const bool label = (a.Text.isEmpty() && inside(b.Used, a.Used)) ||
                               (b.Text.isEmpty() && inside(a.Used, b.Used));
            EXPECT_FALSE(!label && a.Used.adjusted(-2, 0, 2, 0).intersects(b.Used))
                << name(a) << " runs into " << name(b);
        }
    }
}

// The sheet's words, the notes of a busy machine among them, for the first
// settings and for their opposites, on the narrower and on the shorter page.
using SheetLanguage = Language;
TEST_P(SheetLanguage, KeepsEveryTextInItsCellAndOffItsNeighbours)
{
    UseCatalogues(GetParam());
    CardSettings first, other;
    other.Protocol = jsOpen;
    other.AutoFitted = other.EchoFitted = other.BiasFitted = other.TermFitted = false;
    other.RtsFitted = true;
    other.IrqA = 15;
    other.BaseAddress = 0x3F8;
    for (CardSettings *s : {&first, &other}) {
        s->When = QDateTime(QDate(2026, 12, 14), QTime(9, 30));
        s->Switches = CardSwitchLevers(s->BaseAddress);
        AddMachineFacts(*s, BusyMachine(false));
    }
    for (const CardSettings *s : {&first, &other})
        for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
            QBuffer pdf;
            pdf.open(QIODevice::WriteOnly);
            QPdfWriter writer(&pdf);
            writer.setPageSize(QPageSize(size));
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            writer.setResolution(300);
            std::vector<SheetBox> boxes;
            ASSERT_TRUE(PaintSettingsSheet(writer, MakeSheetContent(*s), &boxes));
            ASSERT_GT(boxes.size(), 40u);
            const QRectF page(0, 0, writer.width() * 72.0 / writer.logicalDpiX(),
                              writer.height() * 72.0 / writer.logicalDpiY());
            ExpectEveryBoxInItsRoomAndApart(boxes, page,
                                            QPageSize::name(size).toStdString() +
                                                (s == &first ? ", first settings" : ", others"));
        }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, SheetLanguage,
                         ::testing::Values(Catalogues{"en", false}, Catalogues{"de", false},
                                           Catalogues{"fr", false}, Catalogues{"pseudo", true}),
                         [](const auto &info) { return std::string(info.param.language); });
INSTANTIATE_TEST_SUITE_P(Catalogues, Language,
                         ::testing::Values(Catalogues{"de", false}, Catalogues{"fr", false},
                                           Catalogues{"pseudo", true}),
                         [](const auto &info) { return std::string(info.param.language); });

TEST(Translations, TheDesktopsFirstLanguageWithACatalogueWins)
{
    const QString base = SetupTranslations::LibraryCatalogueBase();
    const struct
    {
        QStringList languages;
        const char *chosen;
    } cases[] = {
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"fr-CA", "fr-Latn-CA"}, "fr"},
        {{"de-CH", "de-Latn-CH"}, "de"},        // LC_ALL=de_CH: the country is left
        {{"sv", "sv-SE", "fr", "fr-FR"}, "fr"}, // LANGUAGE=sv:fr, no Swedish catalogue
        {{"C"}, ""},                            // LANGUAGE=C
        {{"xx-YY", "C"}, ""},                   // an unknown locale
        {{"en-US", "de"}, ""},                  // English first: the source texts
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SetupTranslations::ChooseLanguage(c.languages, base), QLatin1String(c.chosen))
            << c.languages.join(u',').toStdString();
    // The program's catalogues are compiled in beside the library's.
    EXPECT_EQ(SetupTranslations::ChooseLanguage({QStringLiteral("fr")}, ProgramCatalogueBase()),
              u"fr");
}

TEST(Translations, AMessageBoxsStandardButtonsSpeakTheLanguage)
{
    for (const auto &[language, retry, cancel] :
         {std::tuple{"de", "Wiederholen", "Abbrechen"}, std::tuple{"fr", "Réessayer", "Annuler"},
          std::tuple{"", "Retry", "Cancel"}}) {
        SetupTranslations::UseLanguage(QString::fromLatin1(language));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Setup"), QStringLiteral("text"),
                        QMessageBox::Retry | QMessageBox::Cancel);
        EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Retry)->text()), QString::fromUtf8(retry))
            << language;
        EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Cancel)->text()),
                  QString::fromUtf8(cancel))
            << language;
    }
    SetupTranslations::UseLanguage(QString());
}

TEST(Translations, ThePseudoLanguageKeepsWhatProgramsRead)
{
    // The marks a program reads stay as they are in the pseudo-language.
    UseCatalogues({"pseudo", true});
    const QString note = QCoreApplication::translate(
        "ConflictNotes", "%1 is in use on this machine by %2", "interrupt line");
    EXPECT_TRUE(note.contains(u"%1") && note.contains(u"%2")) << note.toStdString();
    EXPECT_GT(note.size(), 34 * 5 / 4) << "about 40 % longer";
    const QString menu = QCoreApplication::translate("TMainForm", "&File");
    EXPECT_TRUE(menu.contains(u"&F")) << menu.toStdString();
    UseCatalogues({"", false});
}
