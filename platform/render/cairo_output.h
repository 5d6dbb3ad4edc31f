#pragma once

#include <cairo.h>

#include <string>

class SafeSave;

// A cairo write function that hands the bytes to the SafeSave passed as its closure, for the
// *_for_stream surfaces and PNG writing.
cairo_status_t WriteToSafeSave(void* save, const unsigned char* data, unsigned int length);

// Why cairo's writing into the file failed, the file's own failure first (it says more than
// cairo's status); empty when it did not.
std::string CairoOutputProblem(const SafeSave& save, cairo_status_t status);
