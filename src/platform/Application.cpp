/*
 * Runs the Qt event loop for one main form and brings idle work, modal boxes and error reports
 * together. The dispatcher's aboutToBlock signal drives idle(), while notify() wraps event
 * delivery, so exceptions from either end in ShowException(). That report goes through
 * MessageBox(), where a hook can answer in place of a real box. The global pointer set by the
 * constructor lets the free functions at namespace level reach the same path, and they fall back
 * to a plain box or stderr when it is null.
 */
#include "platform/Application.h"
#include "platform/Application_p.h"

#include "platform/Forms.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QFont>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <exception>

#ifdef SETUP_HAVE_GLIB
#include <glib.h>
#endif

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv), d(std::make_unique<TApplicationPrivate>())
{
    Application = this;
    InstallFontSubstitutes();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread());
    // inherits() compares class names along the meta-object chain, so a dispatcher derived from
    // the GLib one counts too. EventsWaiting() depends on this flag.
    d->FGlibLoop = dispatcher->inherits("QEventDispatcherGlib");
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TApplication::idle);
}

TApplication::~TApplication()
{
    // Clears the global only if it still points here, so that the free functions take their
    // fallback instead of using a destroyed object.
    if (Application == this)
        Application = nullptr;
}

void TApplication::InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

int TApplication::Run()
{
    if (d->FMainForm) {
        d->FMainForm->showMaximized();
        // Otherwise Qt could end the loop when some other window closes while the main form is
        // hidden.
        setQuitOnLastWindowClosed(false);
        // Closing the main window ends the program, whatever else is open.
        connect(d->FMainForm, &QObject::destroyed, this, &QCoreApplication::quit);
    }
    return exec();
}

// The GLib loop announces it may wait before every pass, also when events are
// ready; the pass that follows handles them and announces it again.
bool TApplication::EventsWaiting() const
{
#ifdef SETUP_HAVE_GLIB
    // Qt runs the main thread's loop on GLib's default context.
    if (d->FGlibLoop)
        return g_main_context_pending(nullptr);
#endif
    return false;
}

void TApplication::idle()
{
    // The handler test comes first, so nothing is polled while no handler is set.
    if (!OnIdle || EventsWaiting())
        return;
    // The handler may unhook itself; keep it alive while it runs.
    const TIdleEvent handler = OnIdle;
    bool done = true;
    // This runs from a dispatcher signal, outside notify(), so exceptions have to be caught here.
    try {
        handler(this, done);
    } catch (const std::exception &e) {
        ShowException(QString::fromStdString(e.what()));
    } catch (...) {
        //: An exception that carried no message of its own.
        ShowException(tr("Unknown error"));
    }
}

int TApplication::ExecDialog(QDialog &dialog)
{
    if (DialogHook)
        return DialogHook(dialog);
    return dialog.exec();
}

namespace {

int ShowMessageBox(const QString &text, const QString &caption, unsigned flags)
{
    QMessageBox box;
    box.setText(text);
    box.setWindowTitle(caption);
    // The icon is a value in bits 4 to 7, not separate flags: MB_ICONWARNING (0x30) contains the
    // bits of both MB_ICONERROR (0x10) and MB_ICONQUESTION (0x20), so the masked value is compared
    // whole.
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    default:
        break;
    }
    if (flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (flags & 0xF) {
    case MB_RETRYCANCEL: {
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton((flags & MB_DEFBUTTON2) ? QMessageBox::Cancel : QMessageBox::Retry);
        const int answer = box.exec();
        return answer == QMessageBox::Retry ? IDRETRY : IDCANCEL;
    }
    case MB_YESNO: {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any answer but Yes, including dismissing the box, counts as No.
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    }
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return IDOK;
    }
}

unsigned MessageDlgFlags(TMsgDlgType type, TMsgDlgButtons buttons)
{
    // mbYes alone selects the Yes/No pair. For example, mtConfirmation with mbYes | mbNo gives 0x4
    // | 0x20 = 0x24, which ShowMessageBox() splits back into the question icon and the two
    // buttons.
    const unsigned flags = (buttons & mbYes) ? MB_YESNO : MB_OK;
    return flags | (type == mtError          ? MB_ICONERROR
                    : type == mtConfirmation ? MB_ICONQUESTION
                    : type == mtWarning      ? MB_ICONWARNING
                                             : 0);
}

int MessageDlgResult(int answer)
{
    // Anything other than IDYES or IDNO becomes mrOk, also when the answer came from a hook.
    return answer == IDYES ? mrYes : answer == IDNO ? mrNo : mrOk;
}

} // namespace

int TApplication::MessageBox(const QString &text, const QString &caption, unsigned flags)
{
    if (MessageBoxHook)
        return MessageBoxHook(text, caption, flags);
    return ShowMessageBox(text, caption, flags);
}

int TApplication::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return MessageDlgResult(MessageBox(text, applicationName(), MessageDlgFlags(type, buttons)));
}

int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    if (Application)
        return Application->MessageDlg(text, type, buttons);
    return MessageDlgResult(
        ShowMessageBox(text, QCoreApplication::applicationName(), MessageDlgFlags(type, buttons)));
}

void TApplication::ShowException(const QString &message)
{
    // Counted and printed before the modal box opens, so both have happened even while the box
    // waits for an answer.
    ++d->FExceptionCount;
    //: The standard error report on the terminal; %1 is the error's message.
    std::fprintf(stderr, "%s\n", qPrintable(tr("Error: %1").arg(message)));
    MessageBox(message, applicationName(), MB_OK | MB_ICONERROR);
}

namespace {

void Report(const QString &message)
{
    if (Application)
        Application->ShowException(message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(TApplication::tr("Error: %1").arg(message)));
}

} // namespace

void CallFromSignal(const std::function<void()> &handler)
{
    try {
        // An empty handler throws std::bad_function_call here, which is reported like any other
        // exception.
        handler();
    } catch (const std::exception &e) {
        Report(QString::fromStdString(e.what()));
    } catch (...) {
        //: An exception that carried no message of its own.
        Report(TApplication::tr("Unknown error"));
    }
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        // Delivery comes first because the form's own handler decides whether the close is
        // accepted; a refused close keeps the program running. Afterwards the receiver is only
        // compared by address, never dereferenced.
        const bool result = QApplication::notify(receiver, event);
        // Closing the main window ends the program, whatever else is open.
        if (receiver == d->FMainForm && event->type() == QEvent::Close && event->isAccepted())
            quit();
        return result;
    } catch (const std::exception &e) {
        ShowException(QString::fromStdString(e.what()));
    } catch (...) {
        //: An exception that carried no message of its own.
        ShowException(tr("Unknown error"));
    }
    // After an exception the event is reported to Qt as not handled.
    return false;
}

TForm *TApplication::MainForm() const
{
    return d->FMainForm;
}

void TApplication::SetMainForm(TForm *form)
{
    // Stores the bare pointer without taking ownership. Run() shows and connects the form set at
    // that moment, so set it beforehand.
    d->FMainForm = form;
}

int TApplication::ExceptionCount() const
{
    return d->FExceptionCount;
}
