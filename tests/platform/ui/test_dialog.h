/*
 * Supplies a dialog template with a broad mix of controls and a dialog class that runs on it, for
 * tests that drive it through a DialogDriver. Resources returns the table that has to be loaded
 * before the dialog runs. At run time the exchange moves values between the public members and the
 * controls, and handlers record notifications or open further dialogs, so a test can set members
 * before DoModal and read them after it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/sys/resources.h"
#include "platform/ui/basic_controls.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/message_box.h"
#include "platform/ui/zcui_dialog.h"

namespace test_dialog {

constexpr int kTemplateId = 100;
// Ids 1 and 2 belong to the OK and Cancel buttons, which tests address as IDOK and IDCANCEL. The
// refusal tests spell these numbers out in their expected texts.
enum Id {
    kRadius = 10,    // double 0..200
    kWidth = 11,     // double 0..7
    kCount = 12,     // int 1..50
    kHidden = 13,
    kDisabled = 14,
    kDigits = 15,
    kFlag = 20,
    kChoice = 30,    // drop-down list: "A", "B", "C"
    kTyped = 31,     // combo with an edit field
    kList = 40,      // report view, single selection, 30 rows
    kNotes = 50,     // rich edit
    kPicture = 60,
    kPick = 70,      // hides the dialog for the command line
    kAsk = 71,       // message box and colour dialog
};

// Builds a new table on each call, so a test can change its copy without affecting others.
inline ResourceTable Resources()
{
    using namespace ControlStyle;
    DialogTemplate dialog{kTemplateId, "Test", 0x80C800C8, "MS Shell Dlg", 8, 200, 150, {}};
    dialog.controls = {
        {ControlKind::PushButton, 1, "OK", 1, 130, 50, 14, kDefaultButton},
        {ControlKind::PushButton, 2, "Cancel", 60, 130, 50, 14, 0},
        {ControlKind::Edit, kRadius, "", 1, 1, 40, 12, 0},
        {ControlKind::Edit, kWidth, "", 1, 15, 40, 12, 0},
        {ControlKind::Edit, kCount, "", 1, 29, 40, 12, 0},
        {ControlKind::Edit, kHidden, "", 1, 43, 40, 12, kHidden},
        {ControlKind::Edit, kDisabled, "", 1, 57, 40, 12, kDisabled},
        {ControlKind::Edit, kDigits, "", 1, 71, 40, 12, kDigitsOnly},
        {ControlKind::CheckBox, kFlag, "Flag", 1, 85, 40, 10, 0},
        {ControlKind::ComboBox, kChoice, "", 50, 1, 40, 60, kDropDownList},
        {ControlKind::ComboBox, kTyped, "", 50, 15, 40, 60, kDropDown | kSorted},
        {ControlKind::ListView, kList, "", 100, 1, 90, 80, kReportView | kSingleSelection},
        {ControlKind::RichEdit, kNotes, "", 100, 85, 90, 40, kMultiLine | kCentred},
        {ControlKind::Picture, kPicture, "", 50, 30, 40, 40, 0},
        {ControlKind::Static, -1, "Static", 50, 75, 40, 8, 0},
        {ControlKind::PushButton, kPick, "Pick", 120, 130, 30, 14, 0},
        {ControlKind::PushButton, kAsk, "Ask", 160, 130, 30, 14, 0},
    };
    ResourceTable table;
    table.dialogs[kTemplateId] = dialog;
    table.strings[8030] = "Roundabout radius";
    table.icons[8024] = {32, 32, "png"};
    return table;
}

class TestDialog : public CZcUiDialog {
public:
    double radius = 20.0;
    double width = 3.75;
    int count = 5;
    int flag = 1;
    int choice = 1;
    std::string typed = "typed";
    std::vector<Notification> notifications;
    std::vector<bool> visibleDuringPick;
    int answer = 0;
    int colourResult = 0;
    COLORREF colour = 0;

    CComboBox choiceCombo;
    CListCtrl list;

    TestDialog() : CZcUiDialog(kTemplateId)
    {
        // The recorder is registered for each pair of these codes and ids, so an unexpected kind
        // of notification from one of the six controls would show up too. Edits of kWidth and
        // kCount are not recorded, and kPick and kAsk have handlers of their own.
        for (const int code : {BN_CLICKED, CBN_SELCHANGE, CBN_EDITCHANGE, EN_CHANGE, LVN_ITEMCHANGED, NM_CLICK}) {
            for (const int id : {int(kFlag), int(kChoice), int(kTyped), int(kList), int(kRadius), int(kNotes)})
                AddHandler(id, code, [this](const Notification& n) { notifications.push_back(n); });
        }
        AddHandler(kPick, BN_CLICKED, [this] { Pick(); });
        AddHandler(kAsk, BN_CLICKED, [this] { Ask(); });
    }

    bool OnInitDialog() override
    {
        // This has to come first: as in MFC, the base class runs the exchange that attaches the
        // combo and the list, and an unattached combo refuses new strings.
        CZcUiDialog::OnInitDialog();
        for (const char* text : {"A", "B", "C"})
            choiceCombo.AddString(text);
        // Repeated here because the exchange ran while the combo was still empty, when index 1 was
        // out of range.
        choiceCombo.SetCurSel(choice);
        for (int row = 0; row < 30; ++row)
            list.InsertItem(row, "row " + std::to_string(row));
        return true;
    }

    // Serves both directions: members to controls at start-up, controls to members on OK. The
    // order decides what a failed read leaves behind, since the fields after the bad one are not
    // read.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, kChoice, choiceCombo);
        DDX_Control(dx, kList, list);
        DDX_Text(dx, kRadius, radius);
        // A range check belongs directly after the transfer of its own field, as in MFC. It sees
        // the member after the value was stored, so a radius of 250 stays in the member when the
        // check fails.
        DDV_MinMaxDouble(dx, radius, 0, 200);
        DDX_Text(dx, kWidth, width);
        DDV_MinMaxDouble(dx, width, 0, 7);
        DDX_Text(dx, kCount, count);
        DDV_MinMaxInt(dx, count, 1, 50);
        DDX_Check(dx, kFlag, flag);
        DDX_CBIndex(dx, kChoice, choice);
        DDX_Text(dx, kTyped, typed);
    }

    // Set before a run to make Pick leave the dialog hidden.
    bool stayHidden = false;

private:
    // As a drawing command: the dialog hides while the command line takes points.
    void Pick()
    {
        BeginEditorCommand();
        // Taken between hiding and showing, the one moment at which the handler can see the dialog
        // hidden.
        visibleDuringPick.push_back(IsWindowVisible());
        if (!stayHidden)
            CompleteEditorCommand();
    }

    void Ask()
    {
        answer = AfxMessageBox("Draw again?", MB_YESNO | MB_ICONQUESTION);
        CColorDialog dialog(RGB(0, 0, 0));
        colourResult = dialog.DoModal();
        // Read after a cancel as well; it then gives the black passed to the constructor.
        colour = dialog.GetColor();
    }
};

}  // namespace test_dialog
