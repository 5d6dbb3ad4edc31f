#pragma once

// The command M_Swiatla: the signal heads dialog with the remembered destination.
void SignalsCommand();
