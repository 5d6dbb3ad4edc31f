#pragma once

#include "marvo/resources/language.h"

// The language of the build this code is linked into, for the few places outside the
// resources where the two builds differ in more than their texts.
Language BuildLanguage();
