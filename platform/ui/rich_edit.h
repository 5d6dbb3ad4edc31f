#pragma once

#include "platform/ui/wnd.h"

// Paragraph alignment.
constexpr int PFA_LEFT = 1;
constexpr int PFA_RIGHT = 2;
constexpr int PFA_CENTER = 3;

constexpr unsigned ENM_CHANGE = 0x0001;  // report text changes with EN_CHANGE

constexpr unsigned CFM_SIZE = 0x80000000;
constexpr unsigned CFM_COLOR = 0x40000000;
constexpr unsigned CFE_AUTOCOLOR = 0x40000000;

struct CHARFORMAT {
    unsigned dwMask = 0;
    unsigned dwEffects = 0;
    long yHeight = 0;  // twips
    COLORREF crTextColor = 0;
};

class CRichEditCtrl : public CWnd {
public:
    unsigned SetEventMask(unsigned mask);
    unsigned GetEventMask() const;
    // Applies the fields the mask names to the default character format.
    bool SetDefaultCharFormat(const CHARFORMAT& format);
    CHARFORMAT GetDefaultCharFormat() const;
    // Returns the previous colour; useSystemColour goes back to the window colour.
    COLORREF SetBackgroundColor(bool useSystemColour, COLORREF colour);
    void SetAlignment(int alignment);
    int GetAlignment() const;
};
