#include "HelpForms.h"

#include "Application.h"
#include "BoardImage.h"

void THelpForm::StartButtonClick(TObject *)
{
    Hide();
    TForm *main = Application ? Application->MainForm() : nullptr;
    if (!main)
        return;
    // Only the main window's own children are searched, and here a derived
    // board image serves as well.
    for (QObject *child : main->Client()->children()) {
        if (qobject_cast<TBoardImage *>(child)) {
            SendMessage(child, WM_STARTTOUR, 0, 0);
            return;
        }
    }
}
