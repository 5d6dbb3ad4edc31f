#pragma once

#include "platform/ui/win_types.h"

// The system colour dialog, answered by the installed dialog driver.
class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, unsigned flags = 0) : colour_(initial) {}

    // IDOK with the chosen colour, or IDCANCEL (also when no driver is installed).
    int DoModal();
    COLORREF GetColor() const { return colour_; }

private:
    COLORREF colour_;
};
