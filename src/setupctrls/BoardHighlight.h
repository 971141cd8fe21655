#pragma once
// The highlight circle over one jumper or switch group of the card picture: a
// soft ring tinted over the picture beneath it, in three strengths, that opens
// its option's popup and lists the option in the main menu. Circles with the
// same parent board image, title and type form a group that acts as one.

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "setupctrls/SetupTypes.h"
#include "setupctrls/setupctrls_export.h"

#include <QImage>
#include <QPointer>
#include <memory>

class TBoardHighlightPrivate;

class TRadioPanel;
class TPopupForm;
class TMainMenu;
class PaintedSoFar;
class TMenuItem;
/// \class TBoardHighlight
/// \brief A highlight circle over one jumper or switch group of the card picture.
///
/// A soft ring tinted over the picture beneath it, in the colour of its
/// HighlightType(): blue for `htOptions`, yellow for `htSettings` (the default), red
/// for `htCalibration`. It lights up under the mouse, opens its popup (a TPopupForm
/// holding its RadioPanel()) and lists its Title() in the main menu of its board
/// image under "&Options", "&Settings" or "&Calibration".
///
/// Circles with the same parent TBoardImage, the same Title() and the same
/// HighlightType() form a group that acts as one option: one popup, one menu item,
/// lit, pinned and darkened together.
///
/// ### Behaviour
/// - Mouse over the circle: the group lights up and the popup opens, unpinned.
///   Leaving the circle closes an unpinned popup, unless the mouse went into the
///   popup: that pins it, and it closes when the mouse leaves it.
/// - A click or a choice from the menu pins the popup; Done or the close box hides
///   it and darkens the group.
/// - Tab reaches the circles, Enter or Space opens the focused circle's popup
///   pinned: every circle is reachable from the keyboard as it is made, with
///   nothing for the program to call.
///
/// ### Properties
/// - Title(): the option's name, with an `&` accelerator for the menu; it also
///   captions the popup (without the `&`).
/// - HighlightType(): ring colour, strength, menu entry and the popup's Tag.
/// - RadioPanel(): the panel the popup shows. A panel used by a circle of another
///   group is refused, with a warning: set Title() before RadioPanel().
/// - CreatePopup(): whether the circle opens a popup at all (on by default).
///
/// ### Events
/// OnClick (from TGraphicControl) fires for a click, just before the circle pins
/// its popup. The option's own events live on the panel and its controls.
///
/// ### Where the popup opens
/// At its panel's place on the main form, moved as far as the board image moved
/// when it centred itself; the circle's own place plays no part. Lay the panel
/// out beside the circle (see \ref first_program). Without a panel the popup
/// opens empty, 38 pixels below the board image.
///
/// ### The program supplies
/// - a TBoardImage as the parent, with SetMenu() for the menu entries; without
///   a menu the popup's Previous and Next do nothing, since they walk it;
/// - a TRadioPanel laid out (hidden) on the main form where the popup should
///   open, holding the option's controls and its explanation
///   (TRadioPanel::SetLines());
/// - the title before the panel: the title decides the group.

class SETUPCTRLS_EXPORT TBoardHighlight : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE setCreatePopup)
    Q_PROPERTY(
        SetupCtrlsTypes::THighlightType HighlightType READ HighlightType WRITE setHighlightType)
    Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE SetRadioPanel DESIGNABLE false)
    Q_PROPERTY(QByteArray RadioPanelName READ radioPanelName WRITE setRadioPanelName)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_MOC_INCLUDE("setupctrls/RadioPanel.h")
public:
    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;

    bool CreatePopup() const;
    void SetCreatePopup(bool value);
    THighlightType HighlightType() const;
    void SetHighlightType(THighlightType value);
    TRadioPanel *RadioPanel() const;
    /// Refused when a circle outside this one's group (another title or type)
    /// already uses the panel, or while the circle has no parent; at run time
    /// the refusal prints a warning naming the circles, the panel and the reason.
    void SetRadioPanel(TRadioPanel *value);
    QString Title() const;
    void SetTitle(const QString &value);
    /// Stores the panel without any check.
    void LinkRadioPanel(TRadioPanel *panel);
    /// The panel by name, as a stored form holds it: linked through
    /// SetRadioPanel() at once when the form already has that panel, otherwise
    /// kept until ResolveFormReferences() once the form is loaded. An empty
    /// name clears the panel.
    QByteArray radioPanelName() const;
    void setRadioPanelName(const QByteArray &name);

    /// A click pins the popup after the platform's click handling.
    void Click() override;
    /// Called by the popup as it becomes or stops being the active window.
    void SetPopupActive(bool Value, bool Relay);
    void ClearEntered();

    /// Shows the group's popup unpinned, as the mouse coming over the circle
    /// does: builds it the first time (taking the panel in, placing and
    /// focusing it), or shows it again where the user left it. Declines when
    /// another circle of the group owns the popup, and while the circle is
    /// designed. To open a popup from code as
    /// the menu does (shown, pinned, checked), use MenuItemClick().
    void ShowPopup();
    /// Pins the group's popup so that it stays open when the mouse leaves, and
    /// checks its menu item; it opens nothing. PinAndFocus() on every member.
    void PinPopup();
    /// Pins this circle's popup, if it owns one, and gives it the focus.
    void PinAndFocus();
    /// The popup's OnClose: unchecks the menu item and darkens the group.
    void PopupClosed(TObject *Sender, TCloseAction &Action);
    /// The Done button: closes the popup.
    void DoneClick(TObject *Sender);

    /// Checks or unchecks the group's menu item.
    void SetMenuChecked(bool Value);
    /// The menu item's command: with a checked item as Sender, closes the
    /// popup; otherwise opens it pinned, checks the item and lights the group.
    void MenuItemClick(TObject *Sender);
    /// The popup's Previous and Next: close it and open the popup of the
    /// previous or next item under the same menu entry, wrapping round. They do
    /// nothing without a main menu.
    void PreviousClick(TObject *Sender);
    void NextClick(TObject *Sender);

    /// Renders the three looks over what has been painted beneath the circle so
    /// far in this paint; outside a paint, over the parent's own painting.
    void RenderImages();
    /// Tints the ring over the background that Image already holds.
    static void DrawRing(QImage &Image, int W1, int H1, TColor Color, float Intensity,
                         bool Doubled);
    static QString StripAmpersands(const QString &S);
    static QString MakeIdentifier(const QString &S);

    // State, readable for the popup, the menus and tests. The cached looks and
    // their strengths are read through BoardHighlight_p.h.
    TColor RingColor() const;
    bool ImagesBuilt() const;
    bool Entered() const;
    bool PopupActive() const;
    bool Pinned() const;
    TPopupForm *Popup() const;
    TMainMenu *MainMenu() const;
    QString PopupCaption() const;
    /// Whether other belongs to this circle's group: the same title and type.
    bool SameGroup(const TBoardHighlight *other) const;
    /// The circles of this one's group in the parent's order, itself included.
    QList<QPointer<TBoardHighlight>> Group() const;
    QString TitleIdent() const;

    // What uic calls for the stored descriptions; the properties write through
    // them, as Designer saves only a property with a setter of that name as
    // standard, which uic then calls directly.
    void setCreatePopup(bool v) { SetCreatePopup(v); }
    void setHighlightType(THighlightType v) { SetHighlightType(v); }
    void setTitle(const QString &v) { SetTitle(v); }

protected:
    void Dispatch(TMessage &message) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Paint();
    void RenderImagesOver(const QImage &beneath);
    /// The full and lit looks at one density are drawn the first time they are
    /// shown, from the background and ring that the idle look was drawn with:
    /// only a circle under the pointer or with its popup open shows them.
    struct DueLooks
    {
        QImage beneath;
        TColor color = clBlack;
        float full = 0.0f;
        float lit = 0.0f;
        bool fullDue = false;
        bool litDue = false;
    };
    void DrawLooks(const QImage &beneath, QImage &idle, DueLooks &due) const;
    /// A copy of beneath with the ring drawn over it.
    static QImage Ringed(const QImage &beneath, TColor color, float intensity, bool doubled);
    static const QImage &Drawn(QImage &look, DueLooks &due, bool full);
    const QImage &FullLook() const;
    const QImage &LitLook() const;
    void RenderDeviceImages(qreal ratio, const QImage *capture);
    /// The looks must be (re)built at the next paint.
    bool NeedsRender() const;
    /// The same for the looks of a paint at ratio.
    bool NeedsDeviceRender(qreal ratio) const;
    /// Some circle of parent needs its looks at ratio (> 1).
    static bool AnyNeeds(const QWidget *parent, qreal ratio);
    void PrepareAtFirstPaint();
    void AddToMenu();
    void CMMouseEnter(TMessage &message);
    void CMMouseLeave(TMessage &message);
    // Where the cursor's place is unknown a popup opened by hovering stays
    // open after the mouse leaves; entering another group's circle closes it.
    void CloseOtherGroupsHoverPopups();
    bool ParentIsBoardImage() const;
    void StepMenu(bool forward);
    bool FindTitleItem(TMenuItem *&entry, int &index) const;
    void RelayToGroup(unsigned msg);
    /// Circles act as a group only on a board image. The walk is over a
    /// snapshot, since handling a member may reorder the parent's children,
    /// and passes over members gone meanwhile.
    template <typename Action> void ForEachInGroup(Action action) const
    {
        if (!ParentIsBoardImage())
            return;
        for (const QPointer<TBoardHighlight> &member : Group())
            if (member)
                action(member.data());
    }

    friend class TBoardHighlightPrivate;
    std::unique_ptr<TBoardHighlightPrivate> d;
};
