#pragma once

#include "platform/ed/result_codes.h"

// Runs a host command given as result-buffer items (RTSTR command name, then its answers),
// ended by RTNONE or 0. The host has no screen: "REGEN" is counted and written to the
// transcript. Other names run a registered command. An unknown command returns RTERROR.
int zcedCommand(int firstType, ...);
int zcedCmd(const resbuf* items);

// How many times "REGEN" ran since the editor state was reset.
int RegenCount();
