#pragma once
// The stay-on-top window of one circle group: the option panel, a memo with its
// explanation, Previous / Next / Done and an empty status bar. Built by the
// circle that first needs it, then only hidden and shown.

#include "Forms.h"

class QStatusBar;
class TBoardHighlight;

class TPopupForm : public TForm
{
    Q_OBJECT
public:
    // owner is the creating circle; the popup is still a top-level window.
    explicit TPopupForm(TBoardHighlight *owner);

    QStatusBar *PopupStatus = nullptr;

    TBoardHighlight *Highlight() const { return FHighlight; }
    bool CloseOnLeave() const { return FCloseOnLeave; }

protected:
    void Dispatch(TMessage &message) override;
    bool event(QEvent *event) override;

private:
    friend class TBoardHighlight;

    TBoardHighlight *FHighlight = nullptr;
    bool FCloseOnLeave = false;
};
