#pragma once

#include <string>
#include <vector>

class CDialog;
struct ControlState;

// A control as a person reads it in a dialog shown as text.
struct ControlView {
    int id = 0;
    std::string kind;   // "push button", "edit", ...
    std::string label;  // its own text, or that of the static text left of it on its line
    std::string value;  // what it holds: text, "on"/"off", the selected row
    std::vector<std::string> rows;  // of a list view or combo box, by index
    bool hidden = false;
    bool disabled = false;
};

// The texts of a list view's rows (columns joined by " | ") or a combo box's items; none for
// other controls.
std::vector<std::string> RowTexts(const ControlState& control);

// The rows a text names: a combo box item equal to it, or a list view row one of whose
// columns equals it.
std::vector<int> RowsReading(const ControlState& control, const std::string& text);

// An edit or rich edit that holds several lines.
bool IsMultiLine(const ControlState& control);

// The controls a script can use (not static texts or pictures), in the dialog's order.
std::vector<ControlView> ViewControls(const CDialog& dialog);

// The dialog's caption, then a line per control with its id, kind, label and value, and its
// rows under it with their indexes.
std::string DialogAsText(const CDialog& dialog);
