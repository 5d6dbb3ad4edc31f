#pragma once

#include <cairo.h>

#include <filesystem>

#include "platform/sys/error.h"

// Writes a black-and-white picture as an 8-bit grey PNG: one byte a pixel, as the dialog's
// 256-colour bitmaps have.
Error WriteGreyPng(cairo_surface_t* image, const std::filesystem::path& file);
