/*
 * Reads the state of a dialog's controls into plain text and numbers. ViewControls picks the
 * controls a script can address and works out a label, a value and the rows for each; DialogAsText
 * lays those views out as lines and leaves out the hidden ones. The row numbers it prints are
 * positions in the same lists RowsReading searches, so an index read from the text and one found
 * by text mean the same row.
 */
#include "platform/script/dialog_view.h"

#include <algorithm>
#include <cctype>

#include "platform/script/script_values.h"
#include "platform/ui/dialog.h"

namespace {

bool IsLabel(const ControlState& control) { return control.layout.kind == ControlKind::Static; }

bool Scriptable(const ControlState& control)
{
    return control.layout.id >= 0 && !IsLabel(control) && control.layout.kind != ControlKind::Picture;
}

bool ShowsOwnText(const ControlState& control)
{
    return control.layout.kind == ControlKind::PushButton || control.layout.kind == ControlKind::CheckBox;
}

// A static text that ends left of the control, on its first line, labels it; the nearest wins.
// A combo box's height is that of its open list, so only its first line counts.
std::string LabelLeftOf(const CDialog& dialog, const ControlState& control)
{
    constexpr int kLineHeight = 14;
    const ControlTemplate& box = control.layout;
    // A combo box at y 50 with height 100 gets 64 here, so a label at y 70 beside its open list
    // does not count.
    const int lineBottom = box.y + std::min(box.height, kLineHeight);
    const ControlState* nearest = nullptr;
    for (const ControlState* other : dialog.Controls()) {
        const ControlTemplate& label = other->layout;
        // The two vertical ranges must overlap; a label that merely touches the line from above or
        // below is not on it.
        const bool onLine = label.y < lineBottom && box.y < label.y + label.height;
        // One unit of overlap is allowed: a label ending at 50 still belongs to a control starting
        // at 49.
        if (!IsLabel(*other) || !other->visible || !onLine || label.x + label.width > box.x + 1)
            continue;
        // Nearness goes by the left edge, and of two labels with the same one the first in the
        // dialog's order stays.
        if (!nearest || label.x > nearest->layout.x)
            nearest = other;
    }
    return nearest ? nearest->text : std::string();
}

bool HasLetter(const std::string& text)
{
    // Taken as unsigned char because isalpha is undefined for negative values; bytes from 0x80 on,
    // as in accented letters, count as letters.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

// A button showing only symbols ("...") is named by the text beside it.
std::string Label(const CDialog& dialog, const ControlState& control)
{
    // A button "..." beside the label "Layer" is named "Layer"; with no label there it keeps
    // "...".
    if (ShowsOwnText(control) && (HasLetter(control.text) || LabelLeftOf(dialog, control).empty()))
        return control.text;
    if (control.layout.kind == ControlKind::ListView) {
        // A list view is named by its columns, as in "Name | Size", and not by a text beside it.
        std::string headings;
        for (const ListColumn& column : control.columns)
            headings += (headings.empty() ? "" : " | ") + column.heading;
        return headings;
    }
    return LabelLeftOf(dialog, control);
}

std::string SelectedRow(int index, const std::vector<std::string>& rows)
{
    // Covers both no selection, a negative index, and an index beyond the rows.
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return "nothing selected";
    return std::to_string(index) + ": " + rows[index];
}

std::string Value(const ControlState& control, const std::vector<std::string>& rows)
{
    switch (control.layout.kind) {
    case ControlKind::Edit:
    case ControlKind::RichEdit:
        // The quotes make even an empty text a value, so DialogAsText shows it as "" instead of
        // leaving it out.
        return "\"" + (IsMultiLine(control) ? MultiLineToScript(control.text) : control.text) + "\"";
    case ControlKind::CheckBox: return control.check ? "on" : "off";
    case ControlKind::ComboBox:
        // Text typed into the edit field matches no selected row, so it is shown quoted and
        // without an index.
        if (control.selection < 0 && !control.text.empty())
            return "\"" + control.text + "\"";
        return SelectedRow(control.selection, rows);
    case ControlKind::ListView: return SelectedRow(control.selectionMark, rows);
    default: return {};
    }
}

}  // namespace

std::vector<std::string> RowTexts(const ControlState& control)
{
    if (control.layout.kind == ControlKind::ComboBox)
        return control.items;
    if (control.layout.kind != ControlKind::ListView)
        return {};
    std::vector<std::string> rows;
    // No separator is put before the first text that is not empty, so a row with an empty first
    // column starts directly with the second.
    for (const ListItem& row : control.rows) {
        std::string text;
        for (const std::string& column : row.texts)
            text += (text.empty() ? "" : " | ") + column;
        rows.push_back(text);
    }
    return rows;
}

bool IsMultiLine(const ControlState& control)
{
    return (control.layout.style & ControlStyle::kMultiLine) != 0;
}

// The comparison is exact, case and blanks included, and for a list view goes by single columns,
// not the joined text of RowTexts. Several rows may read the same, so every match is returned, in
// ascending order; an empty result means no match or a control without rows.
std::vector<int> RowsReading(const ControlState& control, const std::string& text)
{
    std::vector<int> found;
    if (control.layout.kind == ControlKind::ComboBox) {
        for (std::size_t i = 0; i < control.items.size(); ++i)
            if (control.items[i] == text)
                found.push_back(static_cast<int>(i));
    }
    if (control.layout.kind == ControlKind::ListView) {
        for (std::size_t i = 0; i < control.rows.size(); ++i)
            for (const std::string& column : control.rows[i].texts)
                if (column == text) {
                    found.push_back(static_cast<int>(i));
                    // Lists a row once even when two of its columns read the same.
                    break;
                }
    }
    return found;
}

std::vector<ControlView> ViewControls(const CDialog& dialog)
{
    std::vector<ControlView> views;
    for (const ControlState* control : dialog.Controls()) {
        if (!Scriptable(*control))
            continue;
        std::vector<std::string> rows = RowTexts(*control);
        // The initializers run in the order written, so Value reads the rows before they are moved
        // away.
        views.push_back({.id = control->layout.id,
                         .kind = ControlKindName(control->layout.kind),
                         .label = Label(dialog, *control),
                         .value = Value(*control, rows),
                         .rows = std::move(rows),
                         .hidden = !control->visible,
                         .disabled = !control->enabled});
    }
    return views;
}

std::string DialogAsText(const CDialog& dialog)
{
    std::string text = "\nDialog " + std::to_string(dialog.TemplateId()) + " \"" + dialog.GetWindowText() + "\"";
    for (const ControlView& control : ViewControls(dialog)) {
        if (control.hidden)
            continue;
        text += "\n  " + std::to_string(control.id) + "  " + control.kind + " \"" + control.label + "\"";
        // Buttons and other kinds without a value get no " = ".
        if (!control.value.empty())
            text += " = " + control.value;
        if (control.disabled)
            text += " (disabled)";
        for (std::size_t i = 0; i < control.rows.size(); ++i)
            text += "\n      " + std::to_string(i) + "  " + control.rows[i];
    }
    return text;
}
