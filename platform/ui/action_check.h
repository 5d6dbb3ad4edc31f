#pragma once

#include <optional>
#include <string>

class CDialog;
struct DialogAction;

// Why the dialog cannot take the action (naming what it allows), or none when it can.
std::optional<std::string> RefusalReason(const CDialog& dialog, const DialogAction& action);
