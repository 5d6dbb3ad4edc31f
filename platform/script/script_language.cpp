/*
 * Holds the reference of the script language as one table and turns it into the help text.
 * LineKinds exposes the table and HelpText prints it below the commands it is handed. Nothing here
 * reads a script, so an entry only describes a line: a new kind of line needs its handling where
 * lines are run as well as an entry here.
 */
#include "platform/script/script_language.h"

#include <array>

namespace {

// The order of the entries is the order in which they are printed. The array's length follows from
// the list, so an entry can be added without changing a count. HelpText leaves the third text, the
// example, out.
constexpr std::array kLineKinds = std::to_array<LineKind>({
    {"# TEXT", "a comment; blank lines are skipped too", "# the west arm"},
    {"NAME", "a command, at the command prompt", "M_Koszowa"},
    {"NUMBER", "a number or a distance", "2.5"},
    {"X,Y or X,Y,Z", "a point in the current user coordinate system; at a distance prompt, the distance to it",
     "10,0"},
    {"@DX,DY or @DX,DY,DZ", "a point that far from the last point given at a prompt", "@5,-2"},
    {"@DISTANCE<ANGLE", "a point that far from the last point, at an angle in degrees from the x axis", "@10<90"},
    {"KEYWORD", "a keyword the prompt offers, or a start of it that names only one", "Yes"},
    {"TEXT", "a text, the whole line with its blanks", "Sopot 12 km"},
    {"enter", "Enter: the prompt's default, or the end of a series of points or of a selection", "enter"},
    {"esc", "cancels the prompt or the colour dialog", "esc"},
    {"pick X,Y", "picks the entity nearest the point", "pick 30,0"},
    {"select window|crossing X,Y X,Y", "adds the entities inside or crossing a rectangle to the selection, which enter ends",
     "select window 18,3.8 39,13"},
    {"select all|last", "adds every entity of the drawing, or its newest, to the selection", "select all"},
    {"select points X,Y ...", "adds the entity nearest each point to the selection", "select points 8,-5 22,5"},
    {"dialog text ID TEXT",
     "types a text into an edit or a combo box with an edit field; in one of several lines \\n is a line break",
     "dialog text 8037 Gdynia"},
    {"dialog select ID INDEX", "selects a row of a list or combo box by its index, from 0", "dialog select 8024 9"},
    {"dialog select ID TEXT", "selects the row that reads TEXT; \"TEXT\" in double quotes when it is a whole number",
     "dialog select 8024 P-4"},
    {"dialog check ID on|off", "sets a check box", "dialog check 8040 on"},
    {"dialog click ID", "presses a button", "dialog click 1"},
    {"answer ok|cancel|yes|no|abort|retry|ignore", "presses a button of a message box; a box with OK alone needs none",
     "answer yes"},
    {"color R,G,B", "the colour chosen in the colour dialog", "color 255,0,0"},
    {"UNDO [N] or U", "takes back the last N commands (UNDO alone asks for N, enter for one); U the last one", "UNDO 2"},
    {"REDO", "applies the last command taken back again, at the command prompt", "REDO"},
    {"save FILE", "writes the drawing as DXF, at the command prompt", "save plan.dxf"},
    {"help", "lists the commands and these kinds of line, at the command prompt", "help"},
});

}  // namespace

// The span points into a table that lives as long as the program, so a caller may keep it.
std::span<const LineKind> LineKinds()
{
    return kLineKinds;
}

std::string HelpText(const std::vector<std::string>& commands)
{
    // Each line brings its line break in front, so the text starts with one and ends without. The
    // commands keep the order they are passed in.
    std::string text = "\nCommands:";
    for (const std::string& command : commands)
        text += "\n  " + command;
    text += "\nLines:";
    // The conversion to std::string is needed because two plain character pointers cannot be
    // added.
    for (const LineKind& kind : kLineKinds)
        text += "\n  " + std::string(kind.syntax) + "\n      " + kind.meaning;
    return text;
}
