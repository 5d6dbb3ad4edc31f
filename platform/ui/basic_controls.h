#pragma once

#include "platform/ui/wnd.h"

constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

// The controls whose state is their text, check or picture.

// Push button or check box.
class CButton : public CWnd {
public:
    void SetCheck(int check)
    {
        if (state_)
            state_->check = check;
    }
    int GetCheck() const { return state_ ? state_->check : BST_UNCHECKED; }
    void SetIcon(int iconId)
    {
        if (state_)
            state_->imageId = iconId;
    }
};

class CEdit : public CWnd {};

// Static text, or a picture control showing a bitmap of the plug-in's resources.
class CStatic : public CWnd {
public:
    void SetBitmap(int bitmapId)
    {
        if (state_)
            state_->imageId = bitmapId;
    }
    int GetBitmap() const { return state_ ? state_->imageId : 0; }
};
