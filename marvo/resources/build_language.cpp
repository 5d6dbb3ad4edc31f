/*
 * Returns the language constant fixed when this code was compiled.
 */
#include "marvo/resources/build_language.h"

Language BuildLanguage()
{
    return kBuildLanguage;
}
