#pragma once

#include <string>

// Why no board can show this text: one line for the command line naming its control character;
// empty when the text is fine.
std::string BoardTextFault(const std::string& text);

// The name to draw the board showing text under in the working drawing. A block that answers to
// the name (block names ignore letter case) is the board's own only when its text shows the
// same: "GDYNIA" after "Gdynia", or "Gdańsk / Sopot" after "Gdańsk , Sopot", finds another
// board's block, and the board then takes the first name free of such blocks with "_2", "_3" ...
// appended. A name longer than a block name may be is cut and suffixed from "_1".
std::string FreeBoardBlockName(const std::string& name, const std::string& text);
