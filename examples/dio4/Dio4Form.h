#pragma once
// The main window of dio4-setup: an imagined 4-channel digital I/O card with a
// base-address DIP switch (SW1), a three-pin logic-level jumper (JP1) and two
// two-pin pull-up jumpers (JP2 for channels 0 and 1, JP3 for channels 2 and 3).
// Each has a circle on the card's drawing and a popup that opens beside it.

#include "platform/Application.h"
#include "platform/Menus.h"
#include "setupctrls/SetupCtrls.h"

#include <QImage>

class TDio4Form : public TForm
{
public:
    explicit TDio4Form(QWidget *owner = nullptr);

    // The card drawn at scale times its size of 480 x 300 pixels.
    static QImage DrawBoard(int scale);

    TMainMenu *MainMenu1 = nullptr;
    TBoardImage *BoardImage1 = nullptr;

    TBoardHighlight *AddressCircle = nullptr;
    TRadioPanel *AddressPanel = nullptr;
    TEdit *AddressEdit = nullptr;
    TBaseAddress *AddressSwitch = nullptr;

    TBoardHighlight *LevelCircle = nullptr;
    TRadioPanel *LevelPanel = nullptr;
    TComboBox *LevelBox = nullptr;
    TThreeJumper *LevelJumper = nullptr;

    TBoardHighlight *PullupACircle = nullptr;
    TRadioPanel *PullupAPanel = nullptr;
    TComboBox *PullupABox = nullptr;
    TTwoJumper *PullupAJumper = nullptr;

    TBoardHighlight *PullupBCircle = nullptr;
    TRadioPanel *PullupBPanel = nullptr;
    TComboBox *PullupBBox = nullptr;
    TTwoJumper *PullupBJumper = nullptr;

    TSetupSupporter *SetSup = nullptr;

    // The Help menu's commands.
    void HelpClick(TObject *Sender);
    void TourClick(TObject *Sender);
    void TechSupportClick(TObject *Sender);

private:
    enum class Side { Left, Right };
    void BuildMenu();
    void BuildAddress();
    void BuildLevel();
    TRadioPanel *BuildPullup(const char *name, const QString &jumperName, const QString &channels,
                             TComboBox *&box, TTwoJumper *&jumper);
    TBoardHighlight *AddCircle(const char *name, const QRect &onBoard, const QString &title,
                               TRadioPanel *panel, Side side);
    void PlacePanels();

    // Each panel, the place of its circle on the window, and the side its
    // popup opens on.
    struct PanelPlace
    {
        TRadioPanel *panel;
        QRect circle;
        Side side;
    };
    QList<PanelPlace> FPanelPlaces;
};
