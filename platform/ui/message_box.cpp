/*
 * Passes message boxes to the installed dialog driver, with the stored application name as caption
 * for the Afx variants; the string id variant loads its text first and then takes the same path.
 */
#include "platform/ui/message_box.h"

#include "platform/sys/resources.h"
#include "platform/ui/dialog_driver.h"

namespace {

// The name is created on first use, so it is ready even for a call made during static
// initialisation.
std::string& AppName()
{
    static std::string name = "Marvo";
    return name;
}

}  // namespace

int MessageBox(const std::string& text, const std::string& caption, unsigned type)
{
    DialogDriver* driver = GetDialogDriver();
    return driver ? driver->AnswerMessageBox(text, caption, type) : 0;
}

int AfxMessageBox(const std::string& text, unsigned type)
{
    return MessageBox(text, AfxGetAppName(), type);
}

int AfxMessageBox(int stringId, unsigned type)
{
    return AfxMessageBox(LoadResourceString(stringId), type);
}

void AfxSetAppName(const std::string& name)
{
    AppName() = name;
}

const std::string& AfxGetAppName()
{
    return AppName();
}
