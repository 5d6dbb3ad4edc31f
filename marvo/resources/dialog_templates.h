#pragma once

#include <map>

#include "platform/sys/dialog_template.h"

// The six dialog templates of this build, by id.
std::map<int, DialogTemplate> BuildDialogTemplates();
