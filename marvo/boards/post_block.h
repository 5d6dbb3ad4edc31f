#pragma once

#include "marvo/toolkit/block_definitions.h"

// The post block "Slupek1", drawn in the working drawing when it has none; not open when it can
// be neither found nor created.
BlockDefinition PostBlock();
