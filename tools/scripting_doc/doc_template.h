#pragma once

#include <string>

// Where the document's examples run: the plug-in build and the folder example drawings are
// named from.
struct ExampleSetting {
    std::string plugin;
    std::string sourceFolder;
};

// Fills the document's template. Lines kept as they are, except:
//   @line-kinds@   becomes the table of the script language's kinds of line;
//   @reference@    after a ```marvo [DRAWING] block becomes what the block's commands met when
//                  it ran: their prompts, and their dialogs' controls and rows;
//   @reference NAME ...@  the same for the commands named only.
// Every command of the plug-in must have such a block; those without are named at the end.
std::string FillTemplate(const std::string& text, const ExampleSetting& setting);
