#pragma once

#include "marvo/toolkit/block_definitions.h"

// The description block of marking lines and arrows (horizontal) or of signs and boards
// (vertical) named by the drawing's settings, open for read. Loaded from the installation
// folder's template when the drawing lacks it; not open when that fails. A registry failure
// throws RegistryReadFailed.
BlockDefinition DescriptionBlockH();
BlockDefinition DescriptionBlockV();
