/*
 * Defines the single shared set of options, which all start at 0.
 */
#include "marvo/frame/command_options.h"

CommandOptions lastOptions;
