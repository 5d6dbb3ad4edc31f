#pragma once

#include "marvo/frame/registry_reader.h"

// The function the host calls for a command: runs the command, which ends early, without
// anything more drawn, when the installation folder cannot be read (the user has been told).
template <void (*Command)()>
void GuardedCommand()
{
    try {
        Command();
    } catch (const RegistryReadFailed&) {
    }
}
