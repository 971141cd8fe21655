#pragma once
// The card's main window: its components, laid out in MainFormLayout.cpp, and
// the handlers that tie each option's list to its drawn jumpers and switch.

#include "Forms.h"
#include "SetupCtrls.h"

class TMainMenu;
class TMenuItem;

class TMainForm : public TForm
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);

    // --- Board picture and menu
    TBoardImage *BoardImage1 = nullptr;
    TMainMenu *MainMenu1 = nullptr;
    TMenuItem *File1 = nullptr;
    TMenuItem *Exit2 = nullptr;
    TMenuItem *Help1 = nullptr;
    TMenuItem *Howtousethisprogram1 = nullptr;
    TMenuItem *TechnicalSupport1 = nullptr;

    // --- Handlers
    void Exit2Click(TObject *Sender);
    void Howtousethisprogram1Click(TObject *Sender);
    void TechnicalSupport1Click(TObject *Sender);

private:
    // Creates every component with its stored values, in the stored order.
    void CreateComponents();
};
