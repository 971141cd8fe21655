#pragma once
// The highlight circle over one jumper or switch group of the card picture.

#include "Controls.h"

class TBoardHighlight : public TGraphicControl
{
    Q_OBJECT
public:
    explicit TBoardHighlight(QWidget *parent = nullptr) : TGraphicControl(parent) {}
};
