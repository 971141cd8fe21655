#pragma once
// The main window's texts as its stored descriptions give them, translated in
// the window's context: uic calls this in place of tr(), since the generated
// classes come before TMainForm's.

#include <QString>

QString FormText(const char *source, const char *disambiguation = nullptr, int n = -1);
