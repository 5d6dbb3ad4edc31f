#pragma once

#include <string>

class QWidget;

// A message box with the buttons and icon of an MB_* type; returns the button pressed (IDOK,
// IDYES ...).
int AskWithMessageBox(QWidget* parent, const std::string& text, const std::string& caption, unsigned type);
