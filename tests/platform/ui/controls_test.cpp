/*
 * Exercises the combo box, list, rich edit, image list and tooltip classes. The tests that need a
 * control build a ControlState with Control, attach a wrapper to it, call the wrapper and read the
 * result back through it or from the state. The state is declared before the wrapper that points
 * to it, so it outlives the wrapper. The tooltip test instead runs a whole dialog with an empty
 * QueueDriver and looks at the control states after the dialog has ended.
 */
#include <gtest/gtest.h>

#include "platform/sys/resources.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/rich_edit.h"
#include "platform/ui/tooltip.h"
#include "tests/platform/ui/queue_driver.h"
#include "tests/platform/ui/test_dialog.h"

namespace {

ControlState Control(ControlKind kind, std::uint32_t style, int width = 100, int height = 100)
{
    // Id 1 and position 0, 0 are fixed; the tests vary kind and style, and the size where the page
    // size counts.
    return ControlState(ControlTemplate{kind, 1, "", 0, 0, width, height, style});
}

std::vector<std::string> Items(const CComboBox& combo)
{
    std::vector<std::string> items;
    // An unattached combo has a count of 0, so it gives an empty list.
    for (int i = 0; i < combo.GetCount(); ++i)
        items.push_back(combo.GetLBText(i));
    return items;
}

TEST(ComboBox, SortedStyleSortsAddedStringsButNotInsertedOnes)
{
    ControlState state = Control(ControlKind::ComboBox, ControlStyle::kDropDownList | ControlStyle::kSorted);
    CComboBox combo;
    combo.Attach(&state);

    // The order ignores case: by character code "huge" would come last, after "Large" and
    // "Medium".
    combo.AddString("Medium");
    combo.AddString("huge");
    combo.AddString("Large");
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"huge", "Large", "Medium"}));

    // The combo still has its sorted style here, so "Right" before "Left" shows that InsertString
    // goes by the index and not by the sort order.
    combo.ResetContent();
    combo.InsertString(0, "Right");
    combo.InsertString(1, "Left");
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Right", "Left"}));
}

TEST(ComboBox, SelectionStaysOnItsItemAndRefusesBadIndexes)
{
    ControlState state = Control(ControlKind::ComboBox, ControlStyle::kDropDownList);
    CComboBox combo;
    combo.Attach(&state);
    for (const char* text : {"A", "B", "C"})
        combo.AddString(text);

    // Adding items selects nothing, and with three items 3 is one past the last index.
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.SetCurSel(3), CB_ERR);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(combo.GetWindowText(), "B");
    // "Z" in front shifts "B" from index 1 to 2 and the selection follows it. Deleting index 2
    // then removes the selected item itself, and "C", which moves up into its place, does not
    // inherit the selection.
    combo.InsertString(0, "Z");
    EXPECT_EQ(combo.GetCurSel(), 2);
    combo.DeleteString(2);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.GetWindowText(), "");
}

TEST(ComboBox, AnUnattachedHandleDoesNothing)
{
    CComboBox combo;
    EXPECT_EQ(combo.AddString("A"), CB_ERR);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetLBText(0), "");
}

TEST(ListCtrl, ItemsColumnsAndSingleSelection)
{
    ControlState state = Control(ControlKind::ListView, ControlStyle::kReportView | ControlStyle::kSingleSelection);
    CListCtrl list;
    list.Attach(&state);
    list.InsertColumn(0, "Symbol", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "Description", LVCFMT_LEFT, 250);
    EXPECT_EQ(list.InsertItem(0, "P-1A", 0), 0);
    // Index 9 lies past the end of a list with one row, so the row is appended and the index it
    // really got, 1, is returned. Later calls must use that returned index.
    EXPECT_EQ(list.InsertItem(9, "P-1B", 1), 1);
    list.SetItemText(1, 1, "Single dashed - short");

    EXPECT_EQ(list.GetItemText(1, 0), "P-1B");
    EXPECT_EQ(list.GetItemText(1, 1), "Single dashed - short");
    EXPECT_EQ(list.GetItemText(0, 1), "");
    EXPECT_EQ(list.GetItemText(5, 0), "");
    EXPECT_EQ(state.rows[1].image, 1);

    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), 0u);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
    // The selection mark is kept apart from the selected state: row 1 is selected already, yet the
    // old mark returned here is still -1.
    EXPECT_EQ(list.SetSelectionMark(1), -1);
    EXPECT_EQ(list.GetSelectionMark(), 1);
}

TEST(ListCtrl, PageSizeFollowsTheControlAndItsImages)
{
    // The height must leave room for more than one row of 32 pixel icons, or the check for a page
    // above 1 fails.
    ControlState state = Control(ControlKind::ListView, ControlStyle::kReportView, 260, 175);
    CListCtrl list;
    list.Attach(&state);
    const int withoutImages = list.GetCountPerPage();
    CImageList images;
    images.Create(32, 32, ILC_COLOR32, 0, 0);
    // The list hands the same pointer back below, so the image list has to stay alive as long as
    // the list uses it.
    list.SetImageList(&images, LVSIL_SMALL);

    EXPECT_GT(withoutImages, list.GetCountPerPage());
    EXPECT_GT(list.GetCountPerPage(), 1);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &images);
    EXPECT_EQ(list.GetImageList(LVSIL_NORMAL), nullptr);
}

TEST(ImageList, AddsIconsOfTheLoadedResourcesOnly)
{
    ResourceTable table;
    table.icons[8024] = {32, 32, "png"};
    const ZcResourceModule module(table);
    CImageList images;

    EXPECT_EQ(images.Add(8024), -1);  // not created yet
    ASSERT_TRUE(images.Create(32, 32, ILC_COLOR8, 0, 0));
    EXPECT_EQ(images.Add(8024), 0);
    // A failed add takes no index: the next icon gets 1. Adding 8024 again appends a second image
    // instead of finding the first.
    EXPECT_EQ(images.Add(8025), -1);
    EXPECT_EQ(images.Add(8024), 1);
    EXPECT_EQ(images.GetImageCount(), 2);
    EXPECT_EQ(images.SetBkColor(RGB(40, 0, 0)), CLR_NONE);
    EXPECT_EQ(images.GetBkColor(), RGB(40, 0, 0));
}

TEST(RichEdit, KeepsFormatAlignmentAndBackground)
{
    ControlState state = Control(ControlKind::RichEdit, ControlStyle::kMultiLine | ControlStyle::kCentred);
    CRichEditCtrl edit;
    edit.Attach(&state);
    EXPECT_EQ(edit.GetAlignment(), PFA_CENTER);

    CHARFORMAT format;
    format.dwMask = CFM_SIZE;
    format.yHeight = 306;
    edit.SetDefaultCharFormat(format);
    // The mask names the field that a call sets, so the height from the first call has to survive
    // this one, which sets the colour.
    format.dwMask = CFM_COLOR;
    format.crTextColor = RGB(255, 0, 0);
    edit.SetDefaultCharFormat(format);

    const CHARFORMAT current = edit.GetDefaultCharFormat();
    EXPECT_EQ(current.yHeight, 306);
    EXPECT_EQ(current.crTextColor, RGB(255, 0, 0));
    EXPECT_EQ(current.dwEffects & CFE_AUTOCOLOR, 0u);
    // The old background is returned, CLR_NONE before one was set. With true the system colour is
    // chosen and the second argument does not count.
    EXPECT_EQ(edit.SetBackgroundColor(false, RGB(0, 0, 255)), CLR_NONE);
    EXPECT_EQ(edit.SetBackgroundColor(true, 0), RGB(0, 0, 255));
}

// A dialog whose start-up adds tooltips from the string table.
class TooltipDialog : public test_dialog::TestDialog {
public:
    CToolTipCtrl tooltips;

    bool OnInitDialog() override
    {
        TestDialog::OnInitDialog();
        tooltips.Create(this);
        tooltips.AddTool(GetDlgItem(test_dialog::kRadius), 8030);
        tooltips.AddTool(GetDlgItem(test_dialog::kWidth), "Island width");
        tooltips.Activate(true);
        return true;
    }
};

TEST(Tooltips, ActiveTooltipsAreInTheControlsState)
{
    const ResourceTable resources = test_dialog::Resources();
    const ZcResourceModule module(resources);
    QueueDriver driver;
    SetDialogDriver(&driver);
    TooltipDialog dialog;
    // The driver has no actions, so the dialog starts up, is told that input has ended and closes.
    dialog.DoModal();
    SetDialogDriver(nullptr);

    EXPECT_EQ(dialog.FindControl(test_dialog::kRadius)->tooltip, "Roundabout radius");
    EXPECT_EQ(dialog.FindControl(test_dialog::kWidth)->tooltip, "Island width");
    dialog.tooltips.Activate(false);
    EXPECT_EQ(dialog.FindControl(test_dialog::kRadius)->tooltip, "");
}

}  // namespace
