#pragma once

#include <string>

// Buttons and icons of a message box.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_RETRYCANCEL = 0x05;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;

// Shown by the installed dialog driver. Returns the button pressed (IDOK, IDYES ...), or 0
// when no driver is installed to show it.
int MessageBox(const std::string& text, const std::string& caption, unsigned type = MB_OK);

// A message box with the application's name as caption; the text may be a string id.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);
int AfxMessageBox(int stringId, unsigned type = MB_OK);

void AfxSetAppName(const std::string& name);  // set by the host
const std::string& AfxGetAppName();
