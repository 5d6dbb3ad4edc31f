#pragma once

// INSERT: a block of the drawing (its name in any case) or a drawing file, which becomes a block
// named after the file, placed at a point with a scale and a rotation in the user system, its
// attributes asked by their prompts. "?" lists the drawing's blocks; Scale and Rotate at the
// point answer those first. Nothing changes until every answer is in.
void InsertCommand();
