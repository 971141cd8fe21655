#pragma once
// The application object: event loop, idle event, the standard error report and
// the one seam through which every modal message box goes.

#include "platform/Component.h"
#include "platform/platform_export.h"

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

class TApplicationPrivate;

class QDialog;
class TForm;

using TIdleEvent = std::function<void(TObject *Sender, bool &Done)>;

/// Message-box flags and answers with the platform's values.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_SETFOREGROUND = 0x10000;
constexpr unsigned MB_TOPMOST = 0x40000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDRETRY = 4;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// Message dialogs (used in design mode only).
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum TMsgDlgBtn { mbYes = 1, mbNo = 2, mbOK = 4 };
using TMsgDlgButtons = unsigned;
constexpr int mrOk = 1, mrYes = 6, mrNo = 7;

/// \class TApplication
/// \brief The application object: the main form, the event loop, the idle event,
/// the message box and the standard error report.
///
/// Construct it first; SetMainForm(), then Run(). OnIdle holds one handler,
/// which a new assignment replaces. See \ref component_model.
class PLATFORM_EXPORT TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    /// Substitutes the fonts the layout names with the ones installed here.
    static void InstallFontSubstitutes();

    TForm *MainForm() const;
    void SetMainForm(TForm *form);
    /// Shows the main form and runs the event loop until it closes.
    int Run();

    /// Fired when the event loop has nothing left to do: every waiting event,
    /// the first paint of a window among them, comes first.
    TIdleEvent OnIdle;

    /// The modal message box; returns IDOK, IDRETRY, IDCANCEL, ...
    int MessageBox(const QString &text, const QString &caption, unsigned flags);
    /// The message dialog; returns mrOk, mrYes, mrNo.
    int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);
    /// Tests answer boxes here instead of a person: (text, caption, flags) -> answer.
    std::function<int(const QString &, const QString &, unsigned)> MessageBoxHook;
    /// Every other modal dialog (file, print) runs here; returns QDialog::Accepted
    /// or Rejected. Tests answer through DialogHook, which may fill the dialog in.
    int ExecDialog(QDialog &dialog);
    std::function<int(QDialog &)> DialogHook;

    /// The standard error report: tells the user and carries on.
    void ShowException(const QString &message);
    /// Counts reports, so that tests can see an error reached the report.
    int ExceptionCount() const;

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void idle();
    bool EventsWaiting() const;

    friend class TApplicationPrivate;
    std::unique_ptr<TApplicationPrivate> d;
};

extern PLATFORM_EXPORT TApplication *Application;

/// The message dialog wherever it is asked for: through Application and its
/// answering function when there is one, else a plain message box, as in a
/// form designer, which has an application object of its own.
PLATFORM_EXPORT int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);

/// Runs a component event from one of Qt's signals (clicked, activated,
/// textChanged, ...). Qt's own frames are not exception-safe, so an exception
/// stops here and goes to the standard error report (stderr alone when there is
/// no application object); the program goes on.
PLATFORM_EXPORT void CallFromSignal(const std::function<void()> &handler);
