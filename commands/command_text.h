#pragma once

// A text the host's commands write, in both builds' languages. Each command keeps its own texts
// beside its code, so adding a command touches no shared table.
struct CommandText {
    const char* english;
    const char* polish;
};

// The text in the language of the loaded plug-in build.
const char* Localised(const CommandText& text);
