#pragma once
// The stay-on-top window of one circle group: the option panel, a memo with its
// explanation, Previous / Next / Done and an empty status bar. Built by the
// circle that first needs it, then only hidden and shown.

#include "platform/Forms.h"
#include "setupctrls/setupctrls_export.h"

#include <memory>

class TPopupFormPrivate;

class QStatusBar;
class TBoardHighlight;
class TButton;
class TRadioPanel;
/// \class TPopupForm
/// \brief The stay-on-top window of one circle group.
///
/// Built by the circle that first needs it and then only hidden and shown: the
/// option panel at the top, beneath it a memo with the panel's explanation,
/// Previous / Next (which walk the menu's titles) and Done, and a status bar.
///
/// ### Properties
/// - PopupStatus: the status bar (read only), empty unless the program writes
///   into it (a note about the value being chosen, a calibration run's
///   progress); ShowNote() writes a note there that is always shown whole and
///   tells assistive technology.
/// - CloseOnLeave(): set once the mouse has entered the window; the window then
///   hides when the mouse leaves it, unless it is pinned.
/// - Tag(): the circle's HighlightType() as a number.
///
/// ### The program supplies
/// Nothing: the program never creates a popup. It reaches one through
/// TBoardHighlight::Popup(), and may write into its status bar.

class SETUPCTRLS_EXPORT TPopupForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(QStatusBar *PopupStatus READ StatusBar)
    Q_PROPERTY(bool CloseOnLeave READ CloseOnLeave WRITE SetCloseOnLeave)
    Q_MOC_INCLUDE(<QStatusBar>)
public:
    /// owner is the creating circle; the popup is still a top-level window.
    explicit TPopupForm(TBoardHighlight *owner);
    ~TPopupForm() override;

    /// The status bar, null until BuildChrome(). Kept for programs built
    /// against 1.0, which read it here; the popup itself uses StatusBar(), so
    /// writing this changes nothing it does.
    QStatusBar *PopupStatus = nullptr;

    TBoardHighlight *Highlight() const;
    /// The circle is going: nothing is passed on to it any more.
    void DetachHighlight();
    bool CloseOnLeave() const;
    void SetCloseOnLeave(bool value);

    /// Takes panel in at the top of the client area (or, with none, takes the
    /// default size), captions the window and fixes its opening size, which is
    /// also the smallest the user may make it.
    void TakePanel(TRadioPanel *panel, const QString &caption);
    /// Adds the status bar, the Previous / Next / Done buttons, which call the
    /// circle, and the memo with panel's explanation. Returns the Done button.
    TButton *BuildChrome(TRadioPanel *panel);
    /// Shows text in the status bar, whole: a text longer than the bar's line
    /// wraps, and the window grows by the lines it needs, at the bottom, so
    /// that nothing else in it moves; an empty text gives the room back. The
    /// full text is also the bar's tool tip.
    void SetStatusNote(const QString &text);
    /// The status bar that BuildChrome() made; null before.
    QStatusBar *StatusBar() const;
    /// Shows note as SetStatusNote() does, raised by cause, a control of this
    /// popup (or null), and tells assistive technology: cause alone carries
    /// the note in its description (the popup's other controls lose theirs),
    /// and a note that newly appears is spoken once as a notification, unless
    /// cause is a drawn control holding the focus, which says it with its
    /// new state. Nothing happens before BuildChrome().
    void ShowNote(const QString &note, QWidget *cause);

protected:
    void Dispatch(TMessage &message) override;
    bool event(QEvent *event) override;

private:
    friend class TPopupFormPrivate;
    std::unique_ptr<TPopupFormPrivate> d;
};
