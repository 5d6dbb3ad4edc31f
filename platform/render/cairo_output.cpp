/*
 * Feeds cairo's output into a SafeSave and afterwards picks the error to report.
 */
#include "platform/render/cairo_output.h"

#include <string_view>

#include "platform/sys/safe_save.h"

cairo_status_t WriteToSafeSave(void* save, const unsigned char* data, unsigned int length)
{
    // The cast back from void is unchecked, so the closure must have been passed as a SafeSave
    // pointer.
    const std::string_view bytes(reinterpret_cast<const char*>(data), length);
    return static_cast<SafeSave*>(save)->write(bytes) ? CAIRO_STATUS_SUCCESS
                                                      : CAIRO_STATUS_WRITE_ERROR;
}

Error CairoOutputProblem(const SafeSave& save, cairo_status_t status)
{
    if (!save.problem().empty())
        return Error(save.problem());
    return status == CAIRO_STATUS_SUCCESS ? Error() : Error(cairo_status_to_string(status));
}
