/*
 * Picks the maker for a control by its kind, passing the action sink on to those that report. Edit
 * controls split by style: multi-line ones share the text box with rich edits, the others get a
 * single-line field. Static texts and pictures take no sink, as they report nothing.
 */
#include "hosts/studio/dialogs/control_widget.h"

#include "hosts/studio/dialogs/control_kinds.h"
#include "platform/ui/control_state.h"

std::unique_ptr<ControlWidget> MakeControlWidget(const ControlState& state, QWidget* parent, ActionSink report)
{
    switch (state.layout.kind) {
    case ControlKind::PushButton: return MakePushButton(state, parent, std::move(report));
    case ControlKind::CheckBox: return MakeCheckBox(state, parent, std::move(report));
    case ControlKind::Edit:
        if (state.Has(ControlStyle::kMultiLine))
            return MakeTextBox(state, parent, std::move(report));
        return MakeLineEdit(state, parent, std::move(report));
    case ControlKind::RichEdit: return MakeTextBox(state, parent, std::move(report));
    case ControlKind::ComboBox: return MakeComboBox(state, parent, std::move(report));
    case ControlKind::ListView: return MakeListView(state, parent, std::move(report));
    case ControlKind::Static: return MakeStaticText(state, parent);
    case ControlKind::Picture: return MakePicture(state, parent);
    }
    // Reached only for a kind value that none of the cases names.
    return MakeStaticText(state, parent);
}
