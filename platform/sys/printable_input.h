#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Outside input as a message can show it on one line of a terminal: control characters and bytes
// that are no UTF-8 written as \xHH (\n, \r and \t by name), and a value longer than `most`
// characters cut there with "…".
std::string PrintableInput(std::string_view input, std::size_t most = 60);
// A value read from a file, as an error message quotes it: 'value', printable and cut at 40.
std::string QuotedInput(std::string_view value);
