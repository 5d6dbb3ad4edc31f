#pragma once

struct SignBoard;

// Draws the block definition of a place-name board (E-17a, E-18a, E-21) named by the board,
// unless the drawing has it already, and sets the board's blockDefinition. False when the
// block could be neither found nor created.
[[nodiscard]] bool DrawPlaceNameBoard(SignBoard& board);
