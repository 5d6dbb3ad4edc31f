#pragma once

#include <string>
#include <string_view>
#include <vector>

// Asks for one of the blank-separated keywords; the prompt shows them as "[Yes/No]" and the
// default, when not empty, as "<Yes>". Enter answers the default with 5100; another status
// than 5100 leaves answer as it was.
int GetKeyword(const std::string& keywords, const std::string& prompt, std::string& answer,
               const std::string& defaultKeyword);

// Asks for a distance; the prompt shows the default as ":<0.000000>" and Enter answers it.
int GetDistanceDefault(const std::string& prompt, double& value, double defaultValue);

// Appends every non-empty part of the text between the separator characters.
void SplitWords(std::string_view text, std::string_view separators, std::vector<std::string>& words);
