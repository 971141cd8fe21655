// The supporter's calibration engine: each timer tick while a run is active is
// one pass over the channels, written into every registered popup's list.
#include "setupctrls/SetupSupporter.h"
#include "setupctrls/SetupSupporter_p.h"

#include "platform/Application.h"
#include "platform/StdCtrls.h"

#include <QPointer>

namespace {

constexpr unsigned MissingEventFlags = MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST;
constexpr unsigned TotalFailureFlags =
    MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST;

} // namespace

void TSetupSupporter::SetCalibrating(bool value)
{
    if (value == d->FCalibrating)
        return;
    d->FCalibrating = value;
    try {
        UpdateTimer();
    } catch (...) {
        d->FCalibrating = !value;
        throw;
    }
}

void TSetupSupporter::StartCalibration()
{
    SetCalibrating(true);
    if (!d->FChangeButtons)
        return;
    // The handler may outlive the supporter: a button can belong elsewhere.
    const QPointer<TSetupSupporter> self(this);
    const TNotifyEvent stop = [self](TObject *) {
        if (self)
            self->RestoreStartButtons();
    };
    for (const TCalibControls &record : std::as_const(d->FCalibControls)) {
        if (!record.RunButton || !*record.RunButton)
            continue;
        (*record.RunButton)->OnClick = stop;
        //: Button: ends the calibration run (a short word; the button is small).
        (*record.RunButton)->setText(tr("Stop"));
    }
}

void TSetupSupporter::AddCalibControls(const TCalibControls &controls)
{
    if (d->FCalibControls.size() >= MaxCalibControls)
        throw EListError(tr("Too many calibration popups: at most %n can be registered", nullptr,
                            MaxCalibControls)
                             .toStdString());
    d->FCalibControls.append(controls);
}

void TSetupSupporter::CalibrationPass()
{
    // Copied: the handler may reassign the event while it runs.
    const TNotifyEvent begin = d->FOnBeginCalib;
    Fire(begin, this);
    if (!OnGetCalibString) {
        SetCalibrating(false);
        if (Application)
            //: Message to the program's author: OnGetCalibString is the name of an
            //: event in the code and stays as it is.
            Application->MessageBox(
                tr("Error: calibration begun, but OnGetCalibString isn't assigned."),
                //: Caption of a message box; OnGetCalibString stays as it is.
                tr("OnGetCalibString Not Assigned"), MissingEventFlags);
        RestoreStartButtons();
        return;
    }
    for (const TCalibControls &record : std::as_const(d->FCalibControls)) {
        if (record.HiddenControl && *record.HiddenControl)
            (*record.HiddenControl)->hide();
    }
    bool itsAllBad = true;
    const std::uint8_t channels = d->FChannels;
    for (int channel = 0; channel < channels; ++channel) {
        // Copied: the handler may reassign the event while it runs.
        const TCalibEvent event = OnGetCalibString;
        const QString text = event ? event(this, std::uint8_t(channel), itsAllBad) : QString();
        WriteChannelLine(std::uint8_t(channel), text);
    }
    if (!itsAllBad)
        return;
    SetCalibrating(false);
    const int answer =
        Application ? Application->MessageBox(
                          //: A/D: the card's analogue-to-digital converter; no channel answered.
                          tr("Total A/D failure. The card may not be installed, or it may be "
                             "installed at a different base address."),
                          //: Caption of the message box above.
                          tr("Total A/D failure"), TotalFailureFlags)
                    : IDCANCEL;
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        RestoreStartButtons();
}

void TSetupSupporter::WriteChannelLine(std::uint8_t Channel, const QString &Text)
{
    //: A line of the calibration list: the channel's number, then (after a
    //: tab) its result.
    const QString line = tr("Channel %1").arg(int(Channel)) + QLatin1Char('\t') + Text;
    for (const TCalibControls &record : std::as_const(d->FCalibControls)) {
        if (record.ChannelList && *record.ChannelList)
            (*record.ChannelList)->SetItem(Channel, line);
    }
}

void TSetupSupporter::RestoreStartButtons()
{
    if (d->FChangeButtons) {
        for (const TCalibControls &record : std::as_const(d->FCalibControls)) {
            if (!record.RunButton || !*record.RunButton)
                continue;
            (*record.RunButton)->OnClick = OnStartButtonClick;
            //: Button: starts a calibration run (a short word; the button is small).
            (*record.RunButton)->setText(tr("Start"));
        }
    }
    SetCalibrating(false);
}
