/*
 * Runs the signal heads dialog from the remembered options and keeps only its destination
 * afterwards.
 */
#include "marvo/signals/signals_command.h"

#include "marvo/signals/swiatla_dlg.h"

void SignalsCommand()
{
    Swiatla_dlg dialog;
    dialog.options = lastOptions;
    dialog.DoModal();
    lastOptions.destination = dialog.options.destination;
}
