#pragma once

// TEXT: a single line of text at a start point (or justified at another point of it), of a
// height and a rotation, in the current text style and on the current layer.
void TextCommand();
