#pragma once

#include <string>

// Makes sure the working drawing has the linetype, loading it from the installation folder's
// Marvo.lin when it lacks it. An existing linetype is left as it is. False, with the user told
// which linetype, when it cannot be loaded (no file, or a name the file lacks). A registry
// failure throws RegistryReadFailed.
bool EnsureLinetype(const std::string& name);
