#pragma once

// The command M_Kilometraz: chainage labels beside the posts along a road axis.
void KilometrageCommand();
