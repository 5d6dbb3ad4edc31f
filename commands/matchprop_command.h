#pragma once

// MATCHPROP: "Select source object", then "Select destination object(s)": each destination
// takes the source's layer, colour, linetype, linetype scale and lineweight, and where both are
// texts (single or multiline) the source's text style and height.
void MatchPropCommand();
