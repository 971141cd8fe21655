#include "setupctrls/RadioPanel.h"

#include "setupctrls/Jumpers.h"

TRadioPanel::TRadioPanel(QWidget *parent) : TCustomPanel(parent)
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
    FLines = lines;
}

void TRadioPanel::SetFinalAnchors(TAnchors anchors)
{
    if (FInPopup)
        SetAnchors(this, anchors);
    FFinalAnchors = anchors;
}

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
    if (changed)
        Fire(OnRadioChange, Jumper);
}

void TRadioPanel::Paint()
{
    if (IsDesigning(this) && !FDesignHidden) {
        FDesignHidden = true;
        // Hiding from inside a paint would disturb the paint in progress; the
        // hide follows as soon as the event loop is back.
        QMetaObject::invokeMethod(
            this, [this] { setVisible(false); }, Qt::QueuedConnection);
    }
    TCustomPanel::Paint();
}
