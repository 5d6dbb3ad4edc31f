/*
 * Builds the plug-in's dialog layouts as plain data and returns them in a map keyed by dialog id.
 * Each layout function fills one DialogTemplate, and its controls go through Control, directly or
 * by way of Button. The build language is settled at compile time and changes only the colour
 * buttons of the information table and the check box captions of the board. The islands dialog
 * gets its parameter controls from a table of rows, appended after the fixed ones. No state is
 * kept between calls, so each call builds the templates anew.
 */
#include "marvo/resources/dialog_templates.h"

#include "marvo/resources/language.h"
#include "marvo/resources/resource_ids.h"

namespace {

using namespace ResId;
using namespace ControlStyle;

constexpr std::uint32_t kModalStyle = 0x80C800C8;
// Equals kModalStyle with the single bit 0x0800 added.
constexpr std::uint32_t kCentredModalStyle = 0x80C808C8;

// The values fill ControlTemplate by position, so their order here must follow the order of its
// fields. A style of 0 adds no flags.
ControlTemplate Control(ControlKind kind, int id, const char* text, int x, int y, int width,
                        int height, std::uint32_t style = 0)
{
    return {kind, id, text, x, y, width, height, style};
}

ControlTemplate Button(int id, const char* text, int x, int y, int width, int height,
                       std::uint32_t style = 0)
{
    return Control(ControlKind::PushButton, id, text, x, y, width, height, style);
}

// The Polish build moves the two colour buttons of the information table a little.
ControlTemplate InfoTableColorButton(int id, int y, int polishY, int polishHeight)
{
    // Only the top edge moves: the table colour button spans 33 to 47 in English (33 + 14) and 36
    // to 47 in Polish (36 + 11), the text colour button 17 to 31 and 21 to 31. Changing one height
    // alone would break the shared bottom edge.
    if (kBuildLanguage == Language::Polish)
        return Button(id, "...", 193, polishY, 15, polishHeight);
    return Button(id, "...", 193, y, 15, 14);
}

// The hidden icon button lies over the top left corner of the text edit, and the height edit and
// its label start hidden and disabled, so showing any of them changes the visible layout.
DialogTemplate InfoTableDialog()
{
    return {
        .id = kDlgInfoTable,
        .caption = "MARVO",
        .style = kCentredModalStyle,
        .fontSize = 10,
        .width = 212,
        .height = 83,
        .controls = {
            Button(kIdOk, "OK", 1, 67, 50, 12),
            Button(kIdCancel, "Cancel", 63, 67, 50, 12),
            Control(ControlKind::ComboBox, InfoTable::kTextSizeCombo, "", 176, 1, 32, 75,
                    kDropDown | kSorted),
            Control(ControlKind::RichEdit, InfoTable::kTextEdit, "", 1, 1, 112, 61,
                    kMultiLine | kCentred | kWantReturn),
            Button(InfoTable::kIconButton, "FF", 1, 1, 15, 14, kIconButton | kHidden),
            InfoTableColorButton(InfoTable::kTableColorButton, 33, 36, 11),
            Control(ControlKind::Edit, InfoTable::kWidthEdit, "", 177, 52, 31, 12, kDigitsOnly),
            Control(ControlKind::Edit, InfoTable::kHeightEdit, "", 177, 67, 31, 12,
                    kDigitsOnly | kHidden | kDisabled),
            Control(ControlKind::Static, kIdStatic, "Static", 117, 55, 56, 8),
            Control(ControlKind::Static, InfoTable::kHeightLabel, "Static", 117, 71, 56, 8,
                    kHidden | kDisabled),
            InfoTableColorButton(InfoTable::kTextColorButton, 17, 21, 10),
            Control(ControlKind::Static, InfoTable::kTableColorLabel, "Static", 117, 38, 56, 8),
            Control(ControlKind::Static, InfoTable::kTextColorLabel, "Static", 117, 21, 56, 8),
            Control(ControlKind::Static, InfoTable::kTextSizeLabel, "Static", 117, 1, 56, 8),
        },
    };
}

// The hidden, disabled OK button (x 153 to 203) overlaps the mark button (161 to 211) on the same
// row, so the two cannot both be shown without moving one.
DialogTemplate LinesDialog()
{
    return {
        .id = kDlgLines,
        .caption = "",
        .style = kModalStyle,
        .width = 274,
        .height = 225,
        .controls = {
            Button(kIdOk, "OK", 153, 202, 50, 14, kDefaultButton | kHidden | kDisabled),
            Button(kIdCancel, "Cancel", 217, 202, 50, 14),
            Button(Lines::kMarkButton, "Oznacz", 161, 202, 50, 14),
            Control(ControlKind::ListView, Lines::kLineList, "", 7, 7, 260, 175, kReportView),
            Control(ControlKind::ComboBox, Lines::kDestinationCombo, "", 7, 189, 72, 55,
                    kDropDownList),
        },
    };
}

// As in LinesDialog, a hidden OK button lies under the visible action button. The destination
// combo has the same id, 8031, in both dialogs, so a control id identifies a control only together
// with its dialog.
DialogTemplate ArrowsDialog()
{
    return {
        .id = kDlgArrows,
        .caption = "Dialog",
        .style = kModalStyle,
        .width = 274,
        .height = 225,
        .controls = {
            Button(kIdOk, "OK", 159, 204, 50, 14, kDefaultButton | kHidden | kDisabled),
            Button(kIdCancel, "Cancel", 217, 204, 50, 14),
            Control(ControlKind::ListView, Arrows::kArrowList, "", 7, 7, 260, 165,
                    kReportView | kSingleSelection | kShowSelectionAlways),
            Button(Arrows::kInsertButton, "Insert", 161, 204, 50, 14),
            Control(ControlKind::ComboBox, Arrows::kLengthCombo, "", 7, 174, 68, 46,
                    kDropDownList),
            Control(ControlKind::ComboBox, Arrows::kDestinationCombo, "", 7, 190, 68, 55,
                    kDropDownList),
        },
    };
}

DialogTemplate BoardDialog()
{
    // The four combo boxes sort their entries, so an entry's position in the list need not be the
    // order in which it was added.
    constexpr std::uint32_t kSortedList = kDropDownList | kSorted;
    return {
        .id = kDlgBoard,
        .caption = "Dialog",
        .style = kModalStyle,
        .width = 125,
        .height = 99,
        .controls = {
            Button(kIdOk, "OK", 2, 82, 58, 14, kDefaultButton),
            Button(kIdCancel, "Cancel", 64, 82, 57, 14),
            Control(ControlKind::Edit, Board::kTextEdit, "", 2, 7, 119, 14),
            Control(ControlKind::CheckBox, Board::kAsSignCheck,
                    InBuildLanguage("Insert as sign", "Wstaw jako znak"), 2, 58, 119, 10),
            Control(ControlKind::ComboBox, Board::kSizeCombo, "", 64, 40, 57, 83, kSortedList),
            Control(ControlKind::ComboBox, Board::kSideCombo, "", 2, 40, 58, 82, kSortedList),
            Control(ControlKind::CheckBox, Board::kDescriptionCheck,
                    InBuildLanguage("Add description", "Dodaj opis"), 2, 70, 119, 10),
            Control(ControlKind::ComboBox, Board::kGenerationCombo, "", 63, 23, 58, 62,
                    kSortedList),
            Control(ControlKind::ComboBox, Board::kDestinationCombo, "", 2, 23, 58, 75,
                    kSortedList),
        },
    };
}

DialogTemplate SignalsDialog()
{
    return {
        .id = kDlgSignals,
        .caption = "",
        .style = kModalStyle,
        .width = 316,
        .height = 183,
        .controls = {
            Button(kIdOk, "OK", 205, 162, 50, 14, kDefaultButton),
            Button(kIdCancel, "Cancel", 259, 162, 50, 14),
            Control(ControlKind::ListView, Signals::kHeadList, "", 7, 7, 302, 152,
                    kIconView | kSingleSelection | kShowSelectionAlways | kSharedImageLists),
            Control(ControlKind::ComboBox, Signals::kDestinationCombo, "", 75, 164, 58, 60,
                    kDropDownList | kSorted | kHidden),
        },
    };
}

// One parameter of the islands dialog: its label and its edit on one row.
struct IslandParameterRow {
    int labelId;
    const char* label;
    int editId;
    int y;
    // Applied to the label and the edit alike, so one value hides the whole row: R3's flags hide
    // both 8068 and 8069, leaving Ru alone visible at y 150.
    std::uint32_t style = 0;
};

// Ru takes the row of the unused R3, which stays hidden under it.
constexpr IslandParameterRow kIslandParameterRows[] = {
    {8054, "R", 8052, 22},    {8055, "S", 8053, 39},    {8056, "L", 8061, 55},
    {8057, "A", 8062, 72},    {8058, "Sw", 8063, 88},   {8059, "Su", 8064, 104},
    {8060, "Sd", 8065, 120},  {8067, "R1", 8066, 135},  {8070, "Ru", 8071, 150},
    {8068, "R3", 8069, 150, kHidden | kDisabled},
    {8072, "Rw", 8073, 164},  {8074, "Ru1", 8075, 179}, {8076, "Rw1", 8077, 192},
    {8078, "L1", 8079, 206},  {8080, "L2", 8081, 219},
};

DialogTemplate IslandsDialog()
{
    // Labels run from x 366 to 396 and edits from there to 430, the same right edge as the type
    // combo (366 + 64). Visible rows start at least 13 apart, so a height of 12 keeps them from
    // overlapping.
    constexpr int kLabelX = 366, kLabelWidth = 30, kEditX = 396, kEditWidth = 34, kRowHeight = 12;
    DialogTemplate dialog{
        .id = kDlgIslands,
        .caption = "Dialog",
        .style = kModalStyle,
        .width = 439,
        .height = 248,
        .controls = {
            Button(kIdOk, "OK", 6, 225, 50, 13, kDefaultButton),
            Button(kIdCancel, "Cancel", 68, 225, 50, 13),
            // Sized by the bitmap it shows.
            Control(ControlKind::Picture, Islands::kPicture, "", 6, 5, 0, 0),
            Control(ControlKind::ComboBox, Islands::kTypeCombo, "", 366, 5, 64, 66,
                    kDropDownList),
        },
    };
    // Each row adds two controls, label first, so the 15 rows bring the 4 fixed controls to 34.
    for (const IslandParameterRow& row : kIslandParameterRows) {
        dialog.controls.push_back(Control(ControlKind::Static, row.labelId, row.label, kLabelX,
                                          row.y, kLabelWidth, kRowHeight, row.style));
        dialog.controls.push_back(Control(ControlKind::Edit, row.editId, "", kEditX, row.y,
                                          kEditWidth, kRowHeight, kAutoHScroll | row.style));
    }
    return dialog;
}

}  // namespace

std::map<int, DialogTemplate> BuildDialogTemplates()
{
    std::map<int, DialogTemplate> dialogs;
    // The elements of an initializer list are const, so each dialog is copied into the loop
    // variable, which can then be moved into the map. Reading dialog.id in the same call is sound
    // because std::move is only a cast and moving leaves an integer unchanged. emplace keeps the
    // first entry of an id, so a second dialog with the same id would be dropped.
    for (DialogTemplate dialog : {InfoTableDialog(), LinesDialog(), ArrowsDialog(), BoardDialog(),
                                  SignalsDialog(), IslandsDialog()})
        dialogs.emplace(dialog.id, std::move(dialog));
    return dialogs;
}
