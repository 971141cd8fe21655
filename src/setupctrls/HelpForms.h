#pragma once
// The windows that the setup supporter builds around the card picture: help,
// technical support and the list of installed cards. Each is created empty and
// filled by the supporter, which also stores the controls it makes here.

#include "Forms.h"

class QTextEdit;
class TButton;
class TLabel;
class TMemo;

class THelpForm : public TForm
{
    Q_OBJECT
public:
    explicit THelpForm(QWidget *owner = nullptr) : TForm(owner) {}

    QTextEdit *HelpRich = nullptr;
    TLabel *HelpLabel = nullptr;
    TButton *CloseButton = nullptr;
    TButton *StartButton = nullptr;

    // Hides the window and starts the guided tour at the main window's board image.
    void StartButtonClick(TObject *Sender);
};

class TTechForm : public TForm
{
    Q_OBJECT
public:
    explicit TTechForm(QWidget *owner = nullptr) : TForm(owner) {}

    TMemo *TechMemo = nullptr;
    TButton *CloseButton = nullptr;
};

class TPCIForm : public TForm
{
    Q_OBJECT
public:
    explicit TPCIForm(QWidget *owner = nullptr) : TForm(owner) {}

    TMemo *PCIMemo = nullptr;
    TButton *CloseButton = nullptr;
};
