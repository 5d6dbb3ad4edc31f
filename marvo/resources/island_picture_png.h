#pragma once

#include <string_view>

// The PNG files the build draws for the islands dialog, compiled in as they are.
std::string_view TriangleIslandPng();
std::string_view ParallelIslandPng();
