#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A dialog template as the plug-in's resources carry it: plain data, read by the dialog
// framework when a dialog runs. Positions and sizes are in dialog units.

enum class ControlKind { PushButton, Edit, CheckBox, ComboBox, ListView, RichEdit, Static, Picture };

// Control style flags; a control uses the ones that apply to its kind.
namespace ControlStyle {
constexpr std::uint32_t kHidden = 1u << 0;
constexpr std::uint32_t kDisabled = 1u << 1;
constexpr std::uint32_t kDefaultButton = 1u << 2;  // push button
constexpr std::uint32_t kIconButton = 1u << 3;     // push button showing an icon
constexpr std::uint32_t kDigitsOnly = 1u << 4;     // edit
constexpr std::uint32_t kAutoHScroll = 1u << 5;    // edit
constexpr std::uint32_t kDropDown = 1u << 6;       // combo box with an edit field
constexpr std::uint32_t kDropDownList = 1u << 7;   // combo box without an edit field
constexpr std::uint32_t kSorted = 1u << 8;         // combo box: added strings are kept sorted
constexpr std::uint32_t kReportView = 1u << 9;     // list view
constexpr std::uint32_t kIconView = 1u << 10;      // list view
constexpr std::uint32_t kSingleSelection = 1u << 11;
constexpr std::uint32_t kShowSelectionAlways = 1u << 12;
constexpr std::uint32_t kSharedImageLists = 1u << 13;
constexpr std::uint32_t kMultiLine = 1u << 14;     // edit, rich edit
constexpr std::uint32_t kCentred = 1u << 15;       // rich edit, static: centred text
constexpr std::uint32_t kWantReturn = 1u << 16;    // rich edit accepts Enter
}  // namespace ControlStyle

struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int id = -1;
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t style = 0;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    std::uint32_t style = 0;  // window style bits, e.g. 0x80C800C8
    std::string fontName = "MS Shell Dlg";
    int fontSize = 8;
    int width = 0, height = 0;
    std::vector<ControlTemplate> controls;
};
