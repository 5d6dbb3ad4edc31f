/*
 * Shows the information table dialog modally, built afresh on each run.
 */
#include "marvo/infotable/infotable_command.h"

#include "marvo/infotable/witetab_dlg.h"

void InfoTableCommand()
{
    WiteTab_dlg dialog;
    dialog.DoModal();
}
