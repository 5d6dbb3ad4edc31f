#pragma once

// The command M_InfoTab: the information table dialog, from its defaults on every run.
void InfoTableCommand();
