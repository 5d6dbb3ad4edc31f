#pragma once

// The command M_InfoTab: the information table dialog.
void InfoTableCommand();
