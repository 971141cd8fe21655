// The circles' main-menu entries: one entry per circle type, one item per
// distinct title, checked while the group's popup is open and pinned.
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardHighlight_p.h"

#include "platform/Menus.h"
#include "setupctrls/CircleKeyboard_p.h"
#include "setupctrls/PopupForm.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isIdentStart(QChar c)
{
    return isAsciiLetter(c) || c == u'_';
}

bool isIdentChar(QChar c)
{
    return isIdentStart(c) || (c >= u'0' && c <= u'9');
}

struct TypeEntry
{
    QString caption;
    QString stem;
    QStringList insertBefore;
};

// Main-menu captions, translated when asked for so that they follow the
// catalogue loaded at the time. The program's Help menu must carry the same
// words as "&Help" here, or the circles' entries go to the end of the bar.
QString MenuCaption(const char *text)
{
    return QCoreApplication::translate("TBoardHighlight", text);
}

//: Main menu: the entry listing the circles that only inform.
constexpr const char *OptionsCaption = QT_TRANSLATE_NOOP("TBoardHighlight", "&Options");
//: Main menu: the entry listing the circles for calibration.
constexpr const char *CalibrationCaption = QT_TRANSLATE_NOOP("TBoardHighlight", "&Calibration");
//: Main menu: the entry listing the circles for jumpers and switches to set.
constexpr const char *SettingsCaption = QT_TRANSLATE_NOOP("TBoardHighlight", "&Settings");
//: Main menu: the program's Help menu, before which the circles' entries go.
constexpr const char *HelpCaption = QT_TRANSLATE_NOOP("TBoardHighlight", "&Help");

TypeEntry EntryFor(THighlightType type)
{
    switch (type) {
    case htOptions:
        return {MenuCaption(OptionsCaption), QStringLiteral("Options"), {MenuCaption(HelpCaption)}};
    case htCalibration:
        return {MenuCaption(CalibrationCaption),
                QStringLiteral("Calibration"),
                {MenuCaption(OptionsCaption), MenuCaption(HelpCaption)}};
    case htSettings:
        break;
    }
    return {
        MenuCaption(SettingsCaption),
        QStringLiteral("Settings"),
        {MenuCaption(CalibrationCaption), MenuCaption(OptionsCaption), MenuCaption(HelpCaption)}};
}

} // namespace

void TBoardHighlight::AddToMenu()
{
    TMainMenu *menu = d->FMainMenu;
    if (!menu)
        return;
    const TypeEntry entry = EntryFor(d->FHighlightType);
    // A menu without an owner keeps the items itself, so that they go with it.
    QObject *owner = menu->parent() ? menu->parent() : static_cast<QObject *>(menu);
    auto makeTitleItem = [this, owner]() {
        auto *item = new TMenuItem(owner);
        // A title without letters gives no identifier; a name cannot start
        // with a digit, so such items take a neutral stem.
        item->SetName(
            UniqueName(owner, d->FTitleIdent.isEmpty() ? QStringLiteral("Item") : d->FTitleIdent));
        item->SetCaption(d->FTitle);
        // The item outlives nothing but may outlive its circle.
        QPointer<TBoardHighlight> self(this);
        item->OnClick = [self](TObject *Sender) {
            if (self)
                self->MenuItemClick(Sender);
        };
        return item;
    };

    for (int i = 0; i < menu->Count(); ++i) {
        TMenuItem *top = menu->Items(i);
        if (top->Caption() != entry.caption)
            continue;
        for (int j = 0; j < top->Count(); ++j)
            if (top->Items(j)->Caption() == d->FTitle)
                return;
        if (!d->FTitle.isEmpty())
            top->Add(makeTitleItem());
        return;
    }

    auto *top = new TMenuItem(owner);
    top->SetName(UniqueName(owner, entry.stem));
    top->SetCaption(entry.caption);
    int index = menu->Count();
    for (int i = 0; i < menu->Count(); ++i) {
        if (entry.insertBefore.contains(menu->Items(i)->Caption())) {
            index = i;
            break;
        }
    }
    menu->Insert(index, top);
    if (!d->FTitle.isEmpty())
        top->Add(makeTitleItem());
}

// The entry of this circle's type that lists its title, and the title's place
// in it: the first match, walking the entries in order.
bool TBoardHighlight::FindTitleItem(TMenuItem *&entry, int &index) const
{
    TMainMenu *menu = d->FMainMenu;
    if (!menu)
        return false;
    const QString caption = EntryFor(d->FHighlightType).caption;
    for (int i = 0; i < menu->Count(); ++i) {
        TMenuItem *top = menu->Items(i);
        if (top->Caption() != caption)
            continue;
        for (int j = 0; j < top->Count(); ++j) {
            if (top->Items(j)->Caption() == d->FTitle) {
                entry = top;
                index = j;
                return true;
            }
        }
    }
    return false;
}

void TBoardHighlight::SetMenuChecked(bool Value)
{
    TMenuItem *entry = nullptr;
    int index = 0;
    if (FindTitleItem(entry, index))
        entry->Items(index)->SetChecked(Value);
}

void TBoardHighlight::MenuItemClick(TObject *Sender)
{
    if (IsExactly(Sender, "TMenuItem") && static_cast<TMenuItem *>(Sender)->Checked()) {
        if (d->FPopup) {
            d->FPopup->close();
            return;
        }
        ForEachInGroup([Sender](TBoardHighlight *member) {
            if (member->d->FPopup)
                member->MenuItemClick(Sender);
        });
        return;
    }
    SendMessage(this, CM_MOUSEENTER, 0, 0);
    PinPopup();
    SendMessage(this, CM_MOUSELEAVE, 0, 0);
    CircleKeyboard::MarkFirstControl(this);
}

void TBoardHighlight::PreviousClick(TObject *)
{
    StepMenu(false);
}

void TBoardHighlight::NextClick(TObject *)
{
    StepMenu(true);
}

void TBoardHighlight::StepMenu(bool forward)
{
    TMenuItem *entry = nullptr;
    int j = 0;
    if (!FindTitleItem(entry, j))
        return;
    if (d->FPopup)
        d->FPopup->close();
    const int n = entry->Count();
    const int target = forward ? (j == n - 1 ? 0 : j + 1) : (j == 0 ? n - 1 : j - 1);
    // An item made by someone else may have no handler at all.
    if (TMenuItem *item = entry->Items(target)) {
        const TNotifyEvent handler = item->OnClick;
        Fire(handler, static_cast<TObject *>(this));
    }
}

// --- Names made from the title

QString TBoardHighlight::StripAmpersands(const QString &S)
{
    QString result = S;
    result.remove(u'&');
    return result;
}

QString TBoardHighlight::MakeIdentifier(const QString &S)
{
    if (S.isEmpty())
        return S;
    bool valid = isIdentStart(S.at(0));
    for (int i = 1; valid && i < S.size(); ++i)
        valid = isIdentChar(S.at(i));
    if (valid)
        return S;
    int start = 0;
    while (start < S.size() && !isIdentStart(S.at(start)))
        ++start;
    if (start == S.size())
        return QString();
    QString result(S.at(start));
    for (int i = start + 1; i < S.size(); ++i)
        if (isIdentChar(S.at(i)))
            result += S.at(i);
    return result;
}
