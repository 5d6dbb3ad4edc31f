#include "marvo/infotable/text_size.h"

#include <charconv>

int TextSizeOf(std::string_view sizeText)
{
    const std::size_t first = sizeText.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return 0;
    sizeText.remove_prefix(first);
    // A sign is not a digit: "-5" and "+5" give 0 as letters do.
    if (sizeText.front() < '0' || sizeText.front() > '9')
        return 0;
    int size = 0;
    const auto [end, error] =
        std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    return error == std::errc() ? size : 0;
}
