#pragma once

#include <string>
#include <vector>

#include "platform/sys/error.h"

// The subcommands of the marvo program; each takes the arguments after its name and returns
// the exit status.
int InfoCommand(const std::vector<std::string>& args);
int ConvertCommand(const std::vector<std::string>& args);
int RunCommand(const std::vector<std::string>& args);
int ShellCommand(const std::vector<std::string>& args);
int CommandsCommand(const std::vector<std::string>& args);
int SettingsCommand(const std::vector<std::string>& args);
int QuantitiesCommand(const std::vector<std::string>& args);

// Prints one line to standard error and returns the failure status.
int Fail(const std::string& message);
int Fail(const Error& error);
