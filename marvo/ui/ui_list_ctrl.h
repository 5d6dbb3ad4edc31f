#pragma once

#include <optional>
#include <vector>

#include "platform/ui/list_ctrl.h"

// A position in the list window, in pixels.
struct ListPoint {
    int x = 0;
    int y = 0;

    bool operator==(const ListPoint&) const = default;
};

// The catalogue list of the lines and arrows dialogs: a report view in which a click anywhere
// across a row acts on the row, and whose selected rows get a frame on top of the list's own
// selection colour.
class UI_ListCtrl : public CListCtrl {
public:
    // Where a left button down, up or double click at `click` is passed on to the list's own
    // handling: at the left edge of the first item's label, at the same height, so the row's
    // first-column text takes it. firstLabelLeft is none for an empty list, which gets the
    // click unchanged.
    static ListPoint ClickPassedOn(ListPoint click, std::optional<int> firstLabelLeft);

    // The rows that get the selection frame: the selected ones among the rows fully visible on
    // the page, from the top visible row on.
    std::vector<int> FramedRows() const;
};

// The frame drawn round a framed row: its bounding rectangle 2 pixels narrower on each side.
struct ListRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ListRect&) const = default;
};
ListRect SelectionFrame(ListRect rowBounds);
