#pragma once

// Puts every host variable back to its default.
void ResetHostVariables();
// The 16-bit value of a host variable of that type ("PICKBOX" …), or the fallback.
short HostVariableShort(const char* name, short fallback);
