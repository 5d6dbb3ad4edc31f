#pragma once

// Notification codes a control sends its dialog, and what a handler receives with them.
constexpr int BN_CLICKED = 0;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_EDITCHANGE = 5;
constexpr int EN_CHANGE = 0x0300;
constexpr int NM_CLICK = -2;
constexpr int LVN_ITEMCHANGED = -101;

struct Notification {
    int controlId = 0;
    int code = 0;
    int item = -1;           // list views: the item concerned
    unsigned oldState = 0;   // LVN_ITEMCHANGED: item state before and after
    unsigned newState = 0;
};
