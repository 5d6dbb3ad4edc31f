#pragma once

#include <cstdint>
#include <string_view>

// Sets or reads a 16-bit host variable ("PICKSTYLE"). Both return true.
bool SetSysVarShort(const char* name, std::int16_t value);
bool GetSysVarShort(const char* name, std::int16_t& value);

// Regenerates the drawing (the host command "REGEN").
void Regen();

// Command-line output.
void PrintInt(int value);
void PrintText(std::string_view text);
// A failure, printed on the command line and reported to the host as the command's error.
void PrintError(std::string_view text);
