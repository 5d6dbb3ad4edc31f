#include "marvo/toolkit/resource_text.h"

#include "platform/sys/resources.h"

std::string FormatResourceString(int id, const std::string& value)
{
    std::string text = LoadResourceString(id);
    if (const auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}
