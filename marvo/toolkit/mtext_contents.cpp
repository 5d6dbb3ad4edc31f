/*
 * Escapes plain text in one pass, so that "a{", a line break and "b" become "a\{\Pb".
 */
#include "marvo/toolkit/mtext_contents.h"

std::string MTextContents(std::string_view plain)
{
    std::string contents;
    for (std::size_t at = 0; at < plain.size(); ++at) {
        const char c = plain[at];
        if (c == '\\' || c == '{' || c == '}') {
            contents += '\\';
            contents += c;
        } else if (c == '\r' || c == '\n') {
            contents += "\\P";
            // A carriage return with its line feed is one break, so the line feed is skipped;
            // either alone also gives one.
            if (c == '\r' && at + 1 < plain.size() && plain[at + 1] == '\n')
                ++at;
        } else {
            contents += c;
        }
    }
    return contents;
}
