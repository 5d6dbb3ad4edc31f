/*
 * Checks the fixed settings of three catalogue image lists, then attaches one of them to a list
 * control and reads the result back. The second test supplies its own icon table and control
 * state, so it needs neither a dialog nor a drawing.
 */
#include "marvo/ui/catalogue_image_lists.h"

#include <gtest/gtest.h>

#include "platform/sys/resources.h"
#include "platform/ui/control_state.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_ctrl.h"

namespace {

TEST(CatalogueImageLists, EachDialogsListAsItsTableSays)
{
    struct Case {
        const CatalogueImageList& kind;
        unsigned colour;
        int initialCount;
        std::optional<COLORREF> background;
        int attachedAs;
    };
    // The signal heads differ from the other two in every column: they start with 30 images, have
    // a background colour and are attached as large icons.
    const Case cases[] = {
        {kLinesImageList, ILC_COLOR32, 0, std::nullopt, LVSIL_SMALL},
        {kArrowsImageList, ILC_COLOR8, 0, std::nullopt, LVSIL_SMALL},
        {kSignalHeadsImageList, ILC_COLOR, 30, RGB(40, 0, 0), LVSIL_NORMAL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.kind.pictureSize, 32);
        EXPECT_EQ(c.kind.colour, c.colour);
        EXPECT_EQ(c.kind.initialCount, c.initialCount);
        EXPECT_EQ(c.kind.growBy, 0);
        EXPECT_EQ(c.kind.background, c.background);
        EXPECT_EQ(c.kind.attachedAs, c.attachedAs);
    }
}

TEST(CatalogueImageLists, IconsGoInRowOrderSoTheRowIsTheImageIndex)
{
    ResourceTable table;
    // The ids leave a gap on purpose: row 2 must show 8098, so an index counted on from the first
    // id, 8027, would fail.
    for (const int id : {8025, 8026, 8098})
        table.icons[id] = ImageResource{32, 32, "png"};
    const ZcResourceModule module(table);

    ControlState state(ControlTemplate{ControlKind::ListView, 8024, "", 7, 7, 260, 175,
                                       ControlStyle::kReportView});
    CListCtrl list;
    list.Attach(&state);
    CImageList images;
    const std::uint32_t icons[] = {8025, 8026, 8098};
    AttachCatalogueImages(list, images, kLinesImageList, icons);

    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &images);
    // Only the slot named by attachedAs is filled, and for kLinesImageList that is the small one.
    EXPECT_EQ(list.GetImageList(LVSIL_NORMAL), nullptr);
    // The count is asserted first because the loop reads an image for each of the three rows.
    ASSERT_EQ(images.GetImageCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(images.IconId(row), static_cast<int>(icons[row])) << row;
    EXPECT_EQ(images.Width(), 32);
    EXPECT_EQ(images.Flags(), ILC_COLOR32);
}

}  // namespace
