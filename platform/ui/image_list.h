#pragma once

#include <vector>

#include "platform/ui/win_types.h"

// Colour depth and mask flags of an image list.
constexpr unsigned ILC_MASK = 0x0001;
constexpr unsigned ILC_COLOR = 0x0000;
constexpr unsigned ILC_COLOR4 = 0x0004;
constexpr unsigned ILC_COLOR8 = 0x0008;
constexpr unsigned ILC_COLOR16 = 0x0010;
constexpr unsigned ILC_COLOR24 = 0x0018;
constexpr unsigned ILC_COLOR32 = 0x0020;

// Pictures of one size for a list view, held as icon ids of the plug-in's resources.
class CImageList {
public:
    bool Create(int width, int height, unsigned flags, int initialCount, int growBy);
    // Adds the icon with this resource id; returns its index, or -1 when the list was not
    // created or no loaded module has the icon.
    int Add(int iconId);
    int GetImageCount() const { return static_cast<int>(iconIds_.size()); }
    int IconId(int index) const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return background_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    unsigned Flags() const { return flags_; }

private:
    bool created_ = false;
    int width_ = 0;
    int height_ = 0;
    unsigned flags_ = 0;
    COLORREF background_ = CLR_NONE;
    std::vector<int> iconIds_;
};
