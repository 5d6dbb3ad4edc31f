#pragma once

// LAYER: the layers on the command line. "Enter an option [?/Make/Set/New/ON/OFF/Color/Freeze/
// Thaw/LOck/Unlock]" is asked again after each option until Enter; the options that change
// layers take a comma list of names, * and ? patterns in it for the states and colour.
void LayerCommand();
