#pragma once

#include "platform/ed/input_source.h"

// Shows the prompt, takes the pending zcedInitGet, asks the input source for one answer and
// writes the answer to the transcript.
InputAnswer Ask(InputKind kind, const char* prompt, const double* userBase = nullptr, bool blankEnds = false);

// A selection prompt, with what is selected so far for the host to show.
InputAnswer AskSelection(const char* prompt, std::vector<ZcDbObjectId> selected);

// Copies a text into a host result buffer of 512 bytes.
void CopyResultText(char* result, const std::string& text);
