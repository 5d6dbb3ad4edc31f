/*
 * Opens the arrows dialog with lastOptions and takes back the destination alone.
 */
#include "marvo/arrows/arrows_command.h"

#include "marvo/arrows/arrows_dlg.h"

void ArrowsCommand()
{
    Arrows_dlg dialog;
    dialog.options = lastOptions;
    dialog.DoModal();
    lastOptions.destination = dialog.options.destination;
}
