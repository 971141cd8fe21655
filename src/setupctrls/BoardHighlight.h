#pragma once
// The highlight circle over one jumper or switch group of the card picture: a
// soft ring tinted over the picture beneath it, in three strengths, that opens
// its option's popup and lists the option in the main menu. Circles with the
// same parent board image, title and type form a group that acts as one.

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "setupctrls/SetupTypes.h"

#include <QImage>
#include <QPointer>
#include "setupctrls/setupctrls_export.h"

class TRadioPanel;
class TPopupForm;
class TMainMenu;
class PaintedSoFar;
class TMenuItem;

class SETUPCTRLS_EXPORT TBoardHighlight : public TGraphicControl
{
    Q_OBJECT
public:
    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;

    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool value) { FCreatePopup = value; }
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType value);
    TRadioPanel *RadioPanel() const;
    // Refused (silently at run time) when a circle outside this one's group
    // already uses the panel.
    void SetRadioPanel(TRadioPanel *value);
    QString Title() const { return FTitle; }
    void SetTitle(const QString &value);
    // Stores the panel without any check.
    void LinkRadioPanel(TRadioPanel *panel);

    // A click pins the popup after the platform's click handling.
    void Click() override;
    // Called by the popup as it becomes or stops being the active window.
    void SetPopupActive(bool Value, bool Relay);
    void ClearEntered();

    // Popup operations.
    void ShowPopup();
    void PinPopup();
    void PinAndFocus();
    void PopupClosed(TObject *Sender, TCloseAction &Action);
    void DoneClick(TObject *Sender);

    // Menu operations.
    void SetMenuChecked(bool Value);
    void MenuItemClick(TObject *Sender);
    void PreviousClick(TObject *Sender);
    void NextClick(TObject *Sender);

    // Renders the three looks over what has been painted beneath the circle so
    // far in this paint; outside a paint, over the parent's own painting.
    void RenderImages();
    // Tints the ring over the background that Image already holds.
    static void DrawRing(QImage &Image, int W1, int H1, TColor Color, float Intensity,
                         bool Doubled);
    static QString StripAmpersands(const QString &S);
    static QString MakeIdentifier(const QString &S);

    // State, readable for the popup, the menus and tests. The cached looks and
    // their strengths are read through BoardHighlight_p.h.
    TColor RingColor() const { return FRingColor; }
    bool ImagesBuilt() const { return FImagesBuilt; }
    bool Entered() const { return FEntered; }
    bool PopupActive() const { return FPopupActive; }
    bool Pinned() const { return FPinned; }
    TPopupForm *Popup() const { return FPopup; }
    TMainMenu *MainMenu() const;
    QString PopupCaption() const { return FPopupCaption; }
    // The circles of this one's group in the parent's order, itself included.
    QList<QPointer<TBoardHighlight>> Group() const;
    QString TitleIdent() const { return FTitleIdent; }

protected:
    void Dispatch(TMessage &message) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend struct TBoardHighlightPrivate;

    void Paint();
    void RenderImagesOver(const QImage &beneath);
    // The full and lit looks at one density are drawn the first time they are
    // shown, from the background and ring that the idle look was drawn with:
    // only a circle under the pointer or with its popup open shows them.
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
    // A copy of beneath with the ring drawn over it.
    static QImage Ringed(const QImage &beneath, TColor color, float intensity, bool doubled);
    static const QImage &Drawn(QImage &look, DueLooks &due, bool full);
    const QImage &FullLook() const { return Drawn(FFullImage, FDue, true); }
    const QImage &LitLook() const { return Drawn(FLitImage, FDue, false); }
    void RenderDeviceImages(qreal ratio, const QImage *capture);
    // The looks must be (re)built at the next paint.
    bool NeedsRender() const;
    // The same for the looks of a paint at ratio.
    bool NeedsDeviceRender(qreal ratio) const;
    // Some circle of parent needs its looks at ratio (> 1).
    static bool AnyNeeds(const QWidget *parent, qreal ratio);
    void PrepareAtFirstPaint();
    void AddToMenu();
    void CMMouseEnter(TMessage &message);
    void CMMouseLeave(TMessage &message);
    bool ParentIsBoardImage() const;
    void StepMenu(bool forward);
    bool FindTitleItem(TMenuItem *&entry, int &index) const;
    void RelayToGroup(unsigned msg);
    // Circles act as a group only on a board image. The walk is over a
    // snapshot, since handling a member may reorder the parent's children,
    // and passes over members gone meanwhile.
    template <typename Action> void ForEachInGroup(Action action) const
    {
        if (!ParentIsBoardImage())
            return;
        for (const QPointer<TBoardHighlight> &member : Group())
            if (member)
                action(member.data());
    }

    bool FCreatePopup = true;
    // Starts as the enumeration's first value so that the constructor's write
    // of htSettings takes effect.
    THighlightType FHighlightType = htOptions;
    QPointer<TRadioPanel> FRadioPanel;
    QString FTitle;
    QString FPopupCaption;
    QString FTitleIdent;

    TColor FRingColor = clBlack;
    float FIdleIntensity = 0.0f;
    float FFullIntensity = 0.0f;
    float FLitIntensity = 0.0f;
    QImage FIdleImage;
    mutable QImage FFullImage;
    mutable QImage FLitImage;
    mutable DueLooks FDue;
    // The three looks again at FDeviceRatio; a ratio of 0 means none are built.
    QImage FDeviceIdle;
    QImage FDeviceFull;
    QImage FDeviceLit;
    DueLooks FDeviceDue;
    qreal FDeviceRatio = 0.0;

    bool FEntered = false;
    bool FPopupActive = false;
    bool FImagesBuilt = false;
    // A type or size change after the images were built re-renders them.
    bool FImagesStale = false;
    // What the parent has painted so far, while this circle paints.
    PaintedSoFar *FPaintedSoFar = nullptr;

    TPopupForm *FPopup = nullptr;
    bool FPinned = false;
    QPointer<TMainMenu> FMainMenu;
};
