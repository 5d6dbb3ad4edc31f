#pragma once

#include <string>

class CDialog;
class CWnd;

// One pass of data exchange between a dialog's controls and its members. Reading stops at
// the first field that fails: its message is shown, and later fields keep their values.
class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate), dialog_(dialog) {}

    const bool m_bSaveAndValidate;

    CDialog& Dialog() const { return dialog_; }
    bool Failed() const { return failed_; }
    void Fail(const std::string& message);

    int lastControlId = 0;  // the field a range check applies to

private:
    CDialog& dialog_;
    bool failed_ = false;
};

void DDX_Control(CDataExchange* dx, int controlId, CWnd& control);
void DDX_Text(CDataExchange* dx, int controlId, int& value);
void DDX_Text(CDataExchange* dx, int controlId, double& value);
void DDX_Text(CDataExchange* dx, int controlId, std::string& value);
void DDX_Check(CDataExchange* dx, int controlId, int& value);
void DDX_CBIndex(CDataExchange* dx, int controlId, int& index);

// Range checks of the field exchanged last; they act only when reading.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum);

// The shortest general form a dialog shows a number in: 20, 3.75, 0.5.
std::string FormatDialogNumber(double value);
