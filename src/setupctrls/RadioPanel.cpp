/*
 * Holds an option panel's settings and treats its two-pin jumpers as one radio group. Most setters
 * only store a value; SelectJumper changes the child jumpers and fires at most one event per call.
 */
#include "setupctrls/RadioPanel.h"
#include "setupctrls/RadioPanel_p.h"

#include "setupctrls/Jumpers.h"

TRadioPanel::TRadioPanel(QWidget *parent)
    : TCustomPanel(parent), d(std::make_unique<TRadioPanelPrivate>())
{
    SetAnchors(this, akLeft | akTop);
    SetBevelOuter(bvNone);
    resize(194, 100);
    // Laid out on the main window but shown only inside its popup.
    setVisible(false);
}

TRadioPanel::~TRadioPanel() = default;

void TRadioPanel::SetLines(const QStringList &lines)
{
    d->FLines = lines;
}

void TRadioPanel::SetFinalAnchors(TAnchors anchors)
{
    // Outside a popup the anchors are only stored.
    if (d->FInPopup)
        SetAnchors(this, anchors);
    d->FFinalAnchors = anchors;
}

// Looks at direct children only and does not check RadioEnabled. With A closed, selecting B opens
// A, closes B and fires once; selecting B again fires nothing.
void TRadioPanel::SelectJumper(TTwoJumper *Jumper)
{
    bool changed = false;
    for (QObject *child : children()) {
        if (!IsExactly(child, "TTwoJumper"))
            continue;
        auto *jumper = static_cast<TTwoJumper *>(child);
        const bool wanted = jumper == Jumper;
        if (jumper->Closed() != wanted)
            changed = true;
        jumper->SetClosed(wanted);
    }
    // Fired after the loop, so the handler runs once every jumper has been set.
    if (changed)
        Fire(OnRadioChange, Jumper);
}

void TRadioPanel::Paint()
{
    // Setting the flag first keeps later paints from queuing another hide.
    if (IsDesigning(this) && !d->FDesignHidden) {
        d->FDesignHidden = true;
        // Hiding from inside a paint would disturb the paint in progress; the
        // hide follows as soon as the event loop is back.
        QMetaObject::invokeMethod(
            this, [this] { setVisible(false); }, Qt::QueuedConnection);
    }
    TCustomPanel::Paint();
}

bool TRadioPanel::RadioEnabled() const
{
    return d->FRadioEnabled;
}

void TRadioPanel::SetRadioEnabled(bool enabled)
{
    d->FRadioEnabled = enabled;
}

const QStringList &TRadioPanel::Lines() const
{
    return d->FLines;
}

QStringList &TRadioPanel::Lines()
{
    return d->FLines;
}

int TRadioPanel::MemoHeight() const
{
    return d->FMemoHeight;
}

void TRadioPanel::SetMemoHeight(int height)
{
    d->FMemoHeight = height;
}

TAnchors TRadioPanel::FinalAnchors() const
{
    return d->FFinalAnchors;
}

bool TRadioPanel::InPopup() const
{
    return d->FInPopup;
}

// Records the flag only; anchors stored earlier are not applied here.
void TRadioPanel::SetInPopup(bool inPopup)
{
    d->FInPopup = inPopup;
}
