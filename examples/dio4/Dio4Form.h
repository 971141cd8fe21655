#pragma once
// The main window of dio4-setup: an imagined 4-channel digital I/O card with a
// base-address DIP switch (SW1), a three-pin logic-level jumper (JP1) and two
// two-pin pull-up jumpers (JP2 for channels 0 and 1, JP3 for channels 2 and 3).
// Each has a circle on the card's drawing and a popup that opens beside it.
// The window is drawn in Qt Designer (Dio4Form.ui); its components are the
// fields of the class uic makes from it, named as there.

#include "platform/Application.h"
#include "platform/Menus.h"
#include "setupctrls/SetupCtrls.h"
#include "ui_Dio4Form.h"

class TDio4Form : public TForm, public Ui::Dio4Form
{
    Q_OBJECT
public:
    explicit TDio4Form(QWidget *owner = nullptr);

    TMainMenu *MainMenu1 = nullptr;
    TSetupSupporter *SetSup = nullptr;

    // The Help menu's commands.
    void HelpClick(TObject *Sender);
    void TourClick(TObject *Sender);
    void TechSupportClick(TObject *Sender);

    // The handlers the description binds by name.
    Q_INVOKABLE void AddressEditChange(TObject *Sender);
    Q_INVOKABLE void LevelBoxChange(TObject *Sender);
    Q_INVOKABLE void LevelJumperClick(TObject *Sender);
    Q_INVOKABLE void PullupBoxChange(TObject *Sender);
    Q_INVOKABLE void PullupJumperClick(TObject *Sender);

private:
    void BuildMenu();
    void BuildSupporter();
    void PlacePanels();

    // Each circle's place on the window as built, before the board centres
    // itself, and whether its popup opens on its right.
    struct CirclePlace
    {
        TBoardHighlight *circle;
        QRect onWindow;
        bool right;
    };
    QList<CirclePlace> FCirclePlaces;
};
