#pragma once

#include <cairo.h>

#include "platform/sys/error.h"

class SafeSave;

// A cairo write function that hands the bytes to the SafeSave passed as its closure, for the
// *_for_stream surfaces and PNG writing.
cairo_status_t WriteToSafeSave(void* save, const unsigned char* data, unsigned int length);

// Why cairo's writing into the file failed, the file's own failure first (it says more than
// cairo's status).
Error CairoOutputProblem(const SafeSave& save, cairo_status_t status);
