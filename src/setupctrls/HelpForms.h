#pragma once
// The windows that the setup supporter builds around the card picture: help,
// technical support and the list of installed cards. The supporter creates each
// window and then has it lay out its own children; it keeps the controls made here.

#include "platform/Forms.h"
#include "setupctrls/setupctrls_export.h"

#include <QFont>
#include <QPointer>
#include <memory>

class THelpFormPrivate;

class QTextEdit;
class TBoardImage;
class TButton;
class TLabel;
class TMemo;

// The bold Arial of the supporter's header and windows.
SETUPCTRLS_EXPORT QFont ArialBold(int points);
// Names and captions one of the supporter's windows, which stay on top.
SETUPCTRLS_EXPORT void PrepareSupportWindow(TForm *form, const char *name, const QString &caption,
                                            TPosition position);

class SETUPCTRLS_EXPORT THelpForm : public TForm
{
    Q_OBJECT
public:
    explicit THelpForm(QWidget *owner = nullptr);
    ~THelpForm() override;

    QTextEdit *HelpRich = nullptr;
    TLabel *HelpLabel = nullptr;
    TButton *CloseButton = nullptr;
    TButton *StartButton = nullptr;

    // Lays out the title, the rich text read from rtf and the Close and Start
    // buttons, then scales the window to the screen. board is where the tour
    // starts; none means Start only hides the window.
    void BuildChildren(const QByteArray &rtf, TNotifyEvent onClose, TBoardImage *board);

    // Hides the window and starts the guided tour at the board image.
    void StartButtonClick(TObject *Sender);

private:
    friend class THelpFormPrivate;
    std::unique_ptr<THelpFormPrivate> d;
};

// A memo above a Close button: the technical-support and installed-cards windows.
class SETUPCTRLS_EXPORT TMemoForm : public TForm
{
    Q_OBJECT
public:
    TButton *CloseButton = nullptr;

protected:
    explicit TMemoForm(QWidget *owner) : TForm(owner) {}
    // The memo at its place in the client area, named name.
    TMemo *MakeMemo(const char *name);
    // Adds the Close button at closeLeft below memo and fits the window to both;
    // recentre puts the button in the middle of the fitted window.
    void AddCloseButton(TMemo *memo, int closeLeft, bool recentre, TNotifyEvent onClose);
};

class SETUPCTRLS_EXPORT TTechForm : public TMemoForm
{
    Q_OBJECT
public:
    explicit TTechForm(QWidget *owner = nullptr) : TMemoForm(owner) {}

    TMemo *TechMemo = nullptr;

    // The memo tells how to reach companyName's support (callHow).
    void BuildChildren(const QString &companyName, const QString &callHow, TNotifyEvent onClose);
};

class SETUPCTRLS_EXPORT TPCIForm : public TMemoForm
{
    Q_OBJECT
public:
    explicit TPCIForm(QWidget *owner = nullptr) : TMemoForm(owner) {}

    TMemo *PCIMemo = nullptr;

    // An empty memo, filled by the listing of installed cards.
    void BuildChildren(TNotifyEvent onClose);
};
