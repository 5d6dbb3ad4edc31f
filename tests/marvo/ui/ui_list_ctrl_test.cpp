#include "marvo/ui/ui_list_ctrl.h"

#include <gtest/gtest.h>

#include "platform/ui/control_state.h"

namespace {

// A report list of `rows` rows scrolled to `top`, with the given rows selected.
struct ListFixture {
    ListFixture(int rows, int top, std::initializer_list<int> selected)
        : state(ControlTemplate{ControlKind::ListView, 8024, "", 7, 7, 260, 175,
                                ControlStyle::kReportView})
    {
        list.Attach(&state);
        for (int row = 0; row < rows; ++row)
            list.InsertItem(row, "P-" + std::to_string(row), row);
        for (const int row : selected)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        state.topIndex = top;
    }

    ControlState state;
    UI_ListCtrl list;
};

TEST(UI_ListCtrl, AClickAnywhereAcrossARowGoesToItsFirstColumnText)
{
    struct Case {
        ListPoint click;
        std::optional<int> firstLabelLeft;
        ListPoint passedOn;
    };
    const Case cases[] = {
        {{200, 57}, 38, {38, 57}},  // second column
        {{5, 57}, 38, {38, 57}},    // left of the picture
        {{38, 120}, 38, {38, 120}},
        {{200, 57}, std::nullopt, {200, 57}},  // empty list: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI_ListCtrl::ClickPassedOn(c.click, c.firstLabelLeft), c.passedOn) << c.click.x;
}

TEST(UI_ListCtrl, FramesTheSelectedRowsFullyVisibleOnThePage)
{
    ListFixture fixture(22, 0, {});
    const int page = fixture.list.GetCountPerPage();
    ASSERT_GT(page, 2);
    ASSERT_LT(page, 22);

    struct Case {
        int top;
        std::vector<int> selected;
        std::vector<int> framed;
    };
    const Case cases[] = {
        {0, {}, {}},
        {0, {1}, {1}},
        {0, {page - 1, page}, {page - 1}},  // the partly visible row keeps its look
        {3, {2, 3, 4}, {3, 4}},             // scrolled: rows above the top are not framed
        {22 - page, {21}, {21}},
        {20, {21}, {21}},  // a last page shorter than the window
    };
    for (const Case& c : cases) {
        ListFixture scrolled(22, c.top, {});
        for (const int row : c.selected)
            scrolled.list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(scrolled.list.FramedRows(), c.framed) << "top " << c.top;
    }
}

TEST(UI_ListCtrl, TheFrameIsInsetTwoPixelsLeftAndRight)
{
    EXPECT_EQ(SelectionFrame({0, 40, 330, 74}), (ListRect{2, 40, 328, 74}));
}

}  // namespace
