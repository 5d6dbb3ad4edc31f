#pragma once

#include <string>

// Why no block can carry this name: one line for the command line naming the character or the
// limit; empty when the name is fine.
std::string BoardNameFault(const std::string& name);

// The name to draw the board under in the working drawing. Block names ignore letter case, so a
// block that answers to the name only without regard to case holds another text ("GDYNIA" after
// "Gdynia"): the board then takes the first name free of such blocks with "_2", "_3" ...
// appended. A block of exactly the name is the board's own and is reused.
std::string FreeBoardBlockName(const std::string& name);
