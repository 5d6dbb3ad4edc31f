#pragma once

// TEXTEDIT: pick a text or a multiline text, then type its new text; Enter keeps it. A multiline
// text keeps its formatting where its characters were not changed.
void TextEditCommand();
