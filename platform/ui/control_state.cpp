/*
 * Builds a control's starting state from its template, turning style bits into the visible,
 * enabled and alignment fields, and names control kinds.
 */
#include "platform/ui/control_state.h"

#include "platform/ui/rich_edit.h"

ControlState::ControlState(const ControlTemplate& fromTemplate)
    : layout(fromTemplate),
      visible(!(fromTemplate.style & ControlStyle::kHidden)),
      enabled(!(fromTemplate.style & ControlStyle::kDisabled)),
      alignment(fromTemplate.style & ControlStyle::kCentred ? PFA_CENTER : PFA_LEFT)
{
    // A combo box's text is its edit field, so it starts empty, matching the initial selection of
    // -1.
    if (layout.kind != ControlKind::ComboBox && layout.kind != ControlKind::ListView)
        text = layout.text;
}

const char* ControlKindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton: return "push button";
    case ControlKind::Edit: return "edit";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::ComboBox: return "combo box";
    case ControlKind::ListView: return "list view";
    case ControlKind::RichEdit: return "rich edit";
    case ControlKind::Static: return "static";
    case ControlKind::Picture: return "picture";
    }
    // Reached for a value outside the enumerators.
    return "control";
}
