#pragma once

#include "platform/sys/resources.h"

// Every string, dialog template and picture of this build's language, as the host looks them
// up by id.
const ResourceTable& MarvoResources();
