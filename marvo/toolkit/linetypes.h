#pragma once

#include <string>

// Makes sure the working drawing has the linetype, loading it from the installation folder's
// Marvo.lin when it lacks it. An existing linetype is left as it is; a name the file lacks is
// not reported. A registry failure throws RegistryReadFailed.
void EnsureLinetype(const std::string& name);
