#pragma once

#include "platform/ed/input_source.h"

// Shows the prompt, takes the pending zcedInitGet, asks the input source for one answer and
// writes the answer to the transcript.
InputAnswer Ask(InputKind kind, const char* prompt, const double* userBase = nullptr, bool blankEnds = false);

// Copies a text into a host result buffer of 512 bytes.
void CopyResultText(char* result, const std::string& text);
