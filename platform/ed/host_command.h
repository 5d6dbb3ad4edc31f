#pragma once

#include "platform/ed/result_codes.h"

// Runs a command given as result-buffer items (RTSTR command name, then its answers), ended by
// RTNONE or 0, through the host's command host (SetCommandRunner), inside the running command's
// step of undo. An unknown command, or no command host, returns RTERROR.
int zcedCommand(int firstType, ...);
int zcedCmd(const resbuf* items);

// "REGEN": the host has no screen, so it is counted and written to the transcript.
void Regenerate();
// How many times "REGEN" ran since the editor state was reset.
int RegenCount();
