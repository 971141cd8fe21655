#pragma once
// The option panel of a highlight circle: laid out hidden on the main window,
// moved into the circle's popup on first use, and optionally grouping its
// two-pin jumpers so that exactly one of them is closed.

#include "platform/Anchors.h"
#include "platform/Controls.h"
#include "setupctrls/SetupTypes.h"
#include "setupctrls/setupctrls_export.h"

#include <QStringList>
#include <memory>

class TRadioPanelPrivate;

class TTwoJumper;
/// \class TRadioPanel
/// \brief The option panel of a highlight circle.
///
/// Laid out on the main form among its other controls, it hides itself there and
/// moves into the popup of its circle the first time the popup opens. It can make
/// the TTwoJumper controls on it act as one radio group, so that exactly one of
/// them is closed.
///
/// ### Properties
/// - Lines(): the explanation the popup shows in its memo.
/// - MemoHeight(): the memo's height in the popup (58 by default).
/// - FinalAnchors(): the anchors the panel takes inside the popup.
/// - RadioEnabled(): group the panel's two-pin jumpers (off by default).
///
/// ### Events
/// - OnRadioChange: a click on a grouped jumper changed which one is closed.
/// - OnEnter (from TCustomPanel): the focus moved into the panel, for example when
///   its popup opens.
/// - OnActivate, OnDeactivate: handed to the popup as its own activation events.
///
/// ### The program supplies
/// The option's controls as children (lists, jumpers, a DIP switch, buttons), the
/// explanation lines, and the handlers that tie its lists to its jumpers. Its
/// place on the form is where the popup opens (moved as far as the board image
/// moves when it centres itself): lay it out beside its circle.

class SETUPCTRLS_EXPORT TRadioPanel : public TCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE setRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE setLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE setMemoHeight)
    Q_PROPERTY(TAnchors FinalAnchors READ FinalAnchors WRITE setFinalAnchors)
public:
    explicit TRadioPanel(QWidget *parent = nullptr);
    ~TRadioPanel() override;

    bool RadioEnabled() const;
    void SetRadioEnabled(bool enabled);
    /// The explanation text the popup shows in its memo. The list belongs to
    /// the panel: writing copies the strings into it.
    const QStringList &Lines() const;
    QStringList &Lines();
    void SetLines(const QStringList &lines);
    int MemoHeight() const;
    void SetMemoHeight(int height);
    /// The anchors the panel takes once it sits in a popup.
    TAnchors FinalAnchors() const;
    void SetFinalAnchors(TAnchors anchors);
    /// Set by the popup that has taken the panel in.
    bool InPopup() const;
    void SetInPopup(bool inPopup);

    /// Closes Jumper and opens every other two-pin jumper on the panel; reports
    /// through OnRadioChange when any of them changed.
    void SelectJumper(TTwoJumper *Jumper);

    TRadioPanelChangeEvent OnRadioChange;
    /// Handed to the popup as its own activation events.
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    // What uic calls for the stored descriptions; the properties write through
    // them, as Designer saves only a property with a setter of that name as
    // standard, which uic then calls directly.
    void setRadioEnabled(bool v) { SetRadioEnabled(v); }
    void setLines(const QStringList &v) { SetLines(v); }
    void setMemoHeight(int v) { SetMemoHeight(v); }
    void setFinalAnchors(TAnchors v) { SetFinalAnchors(v); }

protected:
    void Paint() override;

private:
    friend class TRadioPanelPrivate;
    std::unique_ptr<TRadioPanelPrivate> d;
};
