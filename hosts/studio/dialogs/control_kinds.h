#pragma once

#include "hosts/studio/dialogs/control_widget.h"

// One maker per kind of control; MakeControlWidget picks among them.
std::unique_ptr<ControlWidget> MakePushButton(const ControlState& state, QWidget* parent, ActionSink report);
std::unique_ptr<ControlWidget> MakeCheckBox(const ControlState& state, QWidget* parent, ActionSink report);
std::unique_ptr<ControlWidget> MakeLineEdit(const ControlState& state, QWidget* parent, ActionSink report);
// A multi-line edit or a rich edit: a text box with the control's alignment and format.
std::unique_ptr<ControlWidget> MakeTextBox(const ControlState& state, QWidget* parent, ActionSink report);
std::unique_ptr<ControlWidget> MakeComboBox(const ControlState& state, QWidget* parent, ActionSink report);
std::unique_ptr<ControlWidget> MakeListView(const ControlState& state, QWidget* parent, ActionSink report);
std::unique_ptr<ControlWidget> MakeStaticText(const ControlState& state, QWidget* parent);
std::unique_ptr<ControlWidget> MakePicture(const ControlState& state, QWidget* parent);
