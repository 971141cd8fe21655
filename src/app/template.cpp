/*
 * Builds the main window's components before OnCreate fires, so its handlers find them.
 */
#include "template.h"

TMainForm::TMainForm(QWidget *parent) : TForm(parent)
{
    CreateComponents();
    Fire(OnCreate, this);
}

void TMainForm::Exit2Click(TObject *)
{
    close();
}

void TMainForm::Howtousethisprogram1Click(TObject *) {}

void TMainForm::TechnicalSupport1Click(TObject *) {}
