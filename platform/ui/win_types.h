/*
 * Defines the colour type with its packing and unpacking, and the constants for dialog answers and
 * window visibility.
 */
#pragma once

#include <cstdint>

using COLORREF = std::uint32_t;

// Red is the lowest byte: RGB(255, 128, 0) is 0x000080FF. Each part keeps only its low 8 bits, so
// 256 becomes 0.
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// RGB leaves the top byte zero, so no packed colour equals this value.
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

// Dialog results and message box answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
