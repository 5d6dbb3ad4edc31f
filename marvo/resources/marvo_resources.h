#pragma once

#include "platform/sys/resources.h"

// Every string and dialog template of this build's language, as the host looks them up by id.
const ResourceTable& MarvoResources();
