#pragma once

// The command M_Linie: the marking lines dialog with the remembered destination and line type,
// which it remembers again when the dialog closes.
void LinesCommand();
