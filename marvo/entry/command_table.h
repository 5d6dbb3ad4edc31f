#pragma once

#include <span>

// The group every command of the plug-in is registered in.
inline constexpr const char* kCommandGroup = "Marvo";

// The host's transparent-command flag, which every command is registered with.
inline constexpr int kCommandFlags = 1;

struct CommandRow {
    const char* name;  // global and local name
    void (*function)();
};

// The commands in the order they are registered.
std::span<const CommandRow> CommandTable();
