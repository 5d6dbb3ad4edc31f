#pragma once

#include <string>

#include "platform/sys/error.h"

namespace CLI {
class App;
}

// The exit statuses every subcommand keeps to.
constexpr int kFailureStatus = 1;       // a file could not be read or written
constexpr int kUsageStatus = 2;         // the arguments are wrong
constexpr int kCommandErrorStatus = 4;  // a command of the script reported an error

// Each adds its subcommand to the program; once its arguments are parsed it runs and sets status.
void AddRunCommand(CLI::App& program, int& status);
void AddShellCommand(CLI::App& program, int& status);
void AddCommandsCommand(CLI::App& program, int& status);
void AddInfoCommand(CLI::App& program, int& status);
void AddConvertCommand(CLI::App& program, int& status);
void AddSettingsCommand(CLI::App& program, int& status);
void AddQuantitiesCommand(CLI::App& program, int& status);
void AddRenderCommand(CLI::App& program, int& status);
void AddStudioCommand(CLI::App& program, int& status);

// Prints one line to standard error and returns the failure status.
int Fail(const std::string& message);
int Fail(const Error& error);
// Prints what is wrong with the arguments of "marvo SUBCOMMAND", where to read more, and
// returns the usage status.
int UsageError(const std::string& subcommand, const std::string& message);
