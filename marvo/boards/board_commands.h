#pragma once

#include "marvo/frame/command_options.h"

// The commands E4, E5, E17a, E18a and E21: the board dialog with the remembered options, which
// it remembers again when the dialog closes (all but the marking line).
template <class BoardDialog>
void BoardCommand()
{
    BoardDialog dialog;
    dialog.options = lastOptions;
    dialog.DoModal();
    const CommandOptions& chosen = dialog.options;
    lastOptions.destination = chosen.destination;
    lastOptions.addDescription = chosen.addDescription;
    lastOptions.rightSide = chosen.rightSide;
    lastOptions.insertAsSign = chosen.insertAsSign;
    lastOptions.boardSize = chosen.boardSize;
    lastOptions.generation = chosen.generation;
}
