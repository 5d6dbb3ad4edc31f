#pragma once

#include <string>
#include <vector>

#include "platform/sys/dialog_template.h"
#include "platform/ui/win_types.h"

class CImageList;

struct ListColumn {
    std::string heading;
    int format = 0;
    int width = 0;
};

struct ListItem {
    std::vector<std::string> texts;  // one per column; [0] is the label
    int image = -1;
    unsigned state = 0;  // LVIS_* bits
};

struct CharFormat {
    long heightTwips = 0;  // 0: the control's default
    COLORREF colour = 0;
    bool autoColour = true;
};

// Everything a control shows, kept by the framework for as long as its dialog runs. A driver
// reads it to present the dialog; the plug-in changes it through the control classes.
struct ControlState {
    explicit ControlState(const ControlTemplate& fromTemplate);

    ControlTemplate layout;
    std::string text;  // window text; the edit field of a combo box
    bool visible = true;
    bool enabled = true;
    std::string tooltip;

    int check = 0;  // check box

    std::vector<std::string> items;  // combo box
    int selection = -1;
    int droppedWidth = 0;

    std::vector<ListColumn> columns;  // list view
    std::vector<ListItem> rows;
    int selectionMark = -1;
    int topIndex = 0;
    const CImageList* smallImages = nullptr;
    const CImageList* normalImages = nullptr;

    int imageId = 0;  // picture control: bitmap id; icon button: icon id

    int alignment = 0;  // rich edit: PFA_*
    CharFormat charFormat;
    COLORREF background = CLR_NONE;  // CLR_NONE: the system's window colour
    unsigned eventMask = 0;

    bool Has(std::uint32_t styleFlag) const { return (layout.style & styleFlag) != 0; }
};

const char* ControlKindName(ControlKind kind);
