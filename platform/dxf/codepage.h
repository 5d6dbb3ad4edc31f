#pragma once

#include <string>
#include <string_view>

// Text of drawing files before R2007 is in the Windows code page named by $DWGCODEPAGE, with
// \U+XXXX escapes for characters outside it.

// The code points of bytes 0x80-0xFF of a code page ("ANSI_1250"); nullptr when unknown.
const char16_t* codePageUpperHalf(std::string_view name);
// The whole text as UTF-8: bytes above 0x7F through the code page (Windows-1252 when unknown)
// and \U+XXXX escapes decoded.
std::string decodeLegacyText(std::string_view text, std::string_view codePage);
// UTF-8 text with its \U+XXXX escapes decoded (for escapes cut in two by a file's line break).
std::string decodeUnicodeEscapes(std::string_view utf8);
// UTF-8 text in the code page for files before R2007: characters the code page lacks are written
// as \U+XXXX.
std::string encodeLegacyText(std::string_view utf8, std::string_view codePage);
