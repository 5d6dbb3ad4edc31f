#pragma once

#include <map>
#include <span>
#include <string>

// One string id with its text in each build; nullptr where the build has no text for the id.
struct StringRow {
    int id;
    const char* english;
    const char* polish;
};

// Every row of the string table, in id order.
std::span<const StringRow> StringRows();

// The texts of this build's language; ids absent from the build are left out.
std::map<int, std::string> BuildStringTable();
