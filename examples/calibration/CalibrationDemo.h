#pragma once
// The main window of calibration-demo: an imagined 8-channel A/D card whose one
// red circle opens the calibration popup. The supporter's engine fills the
// channel list from a simulated card every 100 ms while a run is active.

#include "platform/Application.h"
#include "setupctrls/SetupCtrls.h"

#include <QImage>
#include <QRandomGenerator>

class QCheckBox;

class TCalibrationDemo : public TForm
{
    Q_OBJECT
public:
    explicit TCalibrationDemo(QWidget *owner = nullptr);
    ~TCalibrationDemo() override;

    // The card drawn at scale times its size of 360 x 220 pixels.
    static QImage DrawBoard(int scale);

    TMainMenu *MainMenu1 = nullptr;
    TBoardImage *BoardImage1 = nullptr;
    TBoardHighlight *CalibCircle = nullptr;
    TRadioPanel *CalibPanel = nullptr;
    // A label that the first pass of a run hides.
    QWidget *HintLabel = nullptr;
    TComboBox *ChannelList = nullptr;
    TButton *RunButton = nullptr;
    QCheckBox *AnswersBox = nullptr;
    TSetupSupporter *SetSup = nullptr;

    // Opens and pins the calibration popup, as the help window's Start does.
    void OpenCalibration();

    // Handlers.
    void RunButtonStartClick(TObject *Sender);
    void SetSupBeginCalib(TObject *Sender);
    QString SetSupGetCalibString(TObject *Sender, std::uint8_t Channel, bool &ItsAllBad);

private:
    // Passes made since the program started; the simulated signals move with it.
    int FPass = 0;
    QRandomGenerator FNoise{20260315};
};
