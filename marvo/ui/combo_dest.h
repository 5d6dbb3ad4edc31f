#pragma once

#include "platform/ui/combo_box.h"

// The drop-down list of destinations that the board, line, arrow and signal dialogs share.
class UI_ComboDest : public CComboBox {};

// Adds the four destinations in the order of their values, whatever the control's sorting and
// the build's language, and selects the first.
void FillDestinationCombo(UI_ComboDest& combo);
