#pragma once

// ATTEDIT: a block reference picked (any other pick, and one on a locked layer, is refused and
// asked again), then a new value for each of its attributes, Enter keeping the value it has. Nothing changes until every
// answer is in.
void AtteditCommand();
