#pragma once

#include <cstddef>
#include <string_view>

// Multiline text contents are written in chunks of at most this many bytes.
constexpr std::size_t kMTextChunkSize = 250;

// How long the next chunk of the contents is: as much as fits, but never ending inside a UTF-8
// character, a \U+XXXX or \M+NXXXX code, another backslash code (\P, \\) or a caret code (^J),
// which readers that take each chunk on its own would break.
std::size_t mtextChunkLength(std::string_view contents);
