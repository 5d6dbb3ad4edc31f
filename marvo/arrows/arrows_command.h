#pragma once

// The command M_Strzalki: the arrows dialog with the remembered destination, which it
// remembers again when the dialog closes.
void ArrowsCommand();
