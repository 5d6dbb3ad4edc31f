#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

// Writes an image surface as PNG with fast compression (large plans make large pictures).
// Returns the reason on failure, empty on success.
std::string WritePng(cairo_surface_t* image, const std::filesystem::path& file);
