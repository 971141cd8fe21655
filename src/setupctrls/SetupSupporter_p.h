#pragma once
// Not part of the library's interface: the data behind SetupSupporter.h.

#include "setupctrls/SetupSupporter.h"

class TSetupSupporterPrivate
{
public:
    QString FCompanyName;
    QString FCardNameA;
    QString FCardNameB;
    bool FUseCardNameB = false;
    QString FCallHow;
    bool FMultiPort = false;
    std::uint8_t FChannels = 8;
    bool FChangeButtons = true;
    bool FbSeries = true;
    bool FShowHelpPending = false;
    bool FCalibrating = false;
    TSetupSupporter::MessageWindow *FWindowHandle = nullptr;
    int FTimerId = 0;
    TNotifyEvent FOnBeginCalib;
    /// The windows and the label belong to the main window, so they may go first.
    QPointer<TLabel> FHeaderLabel;
    QPointer<TPCIForm> FPCIForm;
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    QList<TCalibControls> FCalibControls;
    RegistrySource *FRegistry;
};
