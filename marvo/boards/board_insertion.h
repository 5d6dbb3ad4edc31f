#pragma once

#include "marvo/frame/destination.h"

struct SignBoard;

// One board into the drawing: its block drawn unless the drawing has it, then placed as the
// user picks, crossed out when it is to be deleted, and grouped as the settings ask. A text no
// block name can carry draws nothing; one line on the command line says why.
void InsertBoard(SignBoard& board, Destination destination);
