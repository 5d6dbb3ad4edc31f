/*
 * Opens the modal line dialog with lastOptions and copies two fields back afterwards.
 */
#include "marvo/lines/lines_command.h"

#include "marvo/lines/linie_dlg.h"

void LinesCommand()
{
    Linie_dlg dialog;
    dialog.options = lastOptions;
    dialog.DoModal();
    lastOptions.destination = dialog.options.destination;
    lastOptions.lineIndex = dialog.options.lineIndex;
}
