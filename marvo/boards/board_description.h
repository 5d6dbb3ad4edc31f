#pragma once

class ZcDbBlockReference;
struct DrawingSettings;
struct SignBoard;

// Writes the board's type, destination, size letter, generation and text into the attributes of
// its description whose tags are, without regard to case, the settings' sign tags. The
// destination is cut to its first four characters; other attributes keep their texts.
void FillBoardDescription(const ZcDbBlockReference& description, const SignBoard& board,
                          const DrawingSettings& settings);
