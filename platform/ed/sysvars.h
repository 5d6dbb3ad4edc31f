#pragma once

#include "platform/ed/result_codes.h"

// Host variables by name (case-insensitive): "PICKSTYLE", "CLAYER", "OSMODE", "ORTHOMODE",
// "CMDECHO", "PICKBOX" … each with a type and a default. zcedGetVar fills result, which the
// caller owns (a string is set as by zcutSetRbString, so zcutRelRb frees it with the buffer);
// an unknown name, a value of the wrong type or a read-only variable returns RTERROR.
// "CLAYER" is the working drawing's current layer (a layer it has). "TEXTSIZE" is the working
// drawing's ($TEXTSIZE) when its header gives one, else the host's; setting it sets both.
int zcedGetVar(const char* name, resbuf* result);
int zcedSetVar(const char* name, const resbuf* value);
