#pragma once

#include <cairo.h>

#include <filesystem>

#include "platform/sys/error.h"

// Writes an image surface as PNG with fast compression (large plans make large pictures).
Error WritePng(cairo_surface_t* image, const std::filesystem::path& file);
