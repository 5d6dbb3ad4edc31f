/*
 * Holds the single driver pointer that dialogs look up, without owning it.
 */
#include "platform/ui/dialog_driver.h"

namespace {

DialogDriver* installedDriver = nullptr;

}  // namespace

void SetDialogDriver(DialogDriver* driver)
{
    installedDriver = driver;
}

DialogDriver* GetDialogDriver()
{
    return installedDriver;
}
