/*
 * Asks the installed driver for a colour and keeps the previous one unless a choice comes back.
 */
#include "platform/ui/color_dialog.h"

#include "platform/ui/dialog_driver.h"

int CColorDialog::DoModal()
{
    DialogDriver* driver = GetDialogDriver();
    if (!driver)
        return IDCANCEL;
    const std::optional<COLORREF> chosen = driver->ChooseColor(colour_);
    if (!chosen)
        return IDCANCEL;
    colour_ = *chosen;
    return IDOK;
}
