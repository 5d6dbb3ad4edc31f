/*
 * Gets and sets the rich edit settings held in the attached control state: event mask, default
 * character format, background and alignment. Without a control, setters change nothing and
 * getters return fallback values.
 */
#include "platform/ui/rich_edit.h"

unsigned CRichEditCtrl::SetEventMask(unsigned mask)
{
    if (!state_)
        return 0;
    const unsigned previous = state_->eventMask;
    state_->eventMask = mask;
    return previous;
}

unsigned CRichEditCtrl::GetEventMask() const
{
    return state_ ? state_->eventMask : 0;
}

bool CRichEditCtrl::SetDefaultCharFormat(const CHARFORMAT& format)
{
    if (!state_)
        return false;
    CharFormat& current = state_->charFormat;
    if (format.dwMask & CFM_SIZE)
        current.heightTwips = format.yHeight;
    // A field missing from the mask keeps its current value. The colour is stored even when the
    // automatic colour is switched on.
    if (format.dwMask & CFM_COLOR) {
        current.autoColour = (format.dwEffects & CFE_AUTOCOLOR) != 0;
        current.colour = format.crTextColor;
    }
    return true;
}

CHARFORMAT CRichEditCtrl::GetDefaultCharFormat() const
{
    if (!state_)
        return {};
    const CharFormat& current = state_->charFormat;
    // Both mask bits are set, so the result can be passed back to SetDefaultCharFormat to restore
    // size and colour.
    return {CFM_SIZE | CFM_COLOR, current.autoColour ? CFE_AUTOCOLOR : 0u, current.heightTwips, current.colour};
}

COLORREF CRichEditCtrl::SetBackgroundColor(bool useSystemColour, COLORREF colour)
{
    if (!state_)
        return CLR_NONE;
    const COLORREF previous = state_->background;
    // CLR_NONE stands for the system colour, so a returned CLR_NONE can also come from an attached
    // control.
    state_->background = useSystemColour ? CLR_NONE : colour;
    return previous;
}

void CRichEditCtrl::SetAlignment(int alignment)
{
    if (state_)
        state_->alignment = alignment;
}

int CRichEditCtrl::GetAlignment() const
{
    return state_ ? state_->alignment : PFA_LEFT;
}
