#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/color.h"

class ZcDbDatabase;

// The drawing's layers as a user changes them: the LAYER command and a layer panel both call
// these. A name finds its layer whatever the case of its letters, Polish ones included ("oś"
// is "OŚ"). Each change opens for write only a layer whose state it changes, so asking for the
// state a layer has leaves no step of undo.

// What became of a request. kCurrentLayerOff is done, with a warning for the user: the current
// layer is off, so what is drawn next will not show. Every other outcome but kDone changed
// nothing.
enum class LayerOutcome {
    kDone,
    kCurrentLayerOff,
    kNoSuchLayer,
    kNameEmpty,
    kNameTooLong,            // more than kMaxLayerNameLength characters
    kNameForbiddenCharacter, // one of kForbiddenLayerNameCharacters or a control character
    kNameTaken,
    kFreezingCurrentLayer,   // the layer new objects go on cannot be frozen
    kCurrentLayerFrozen,     // a frozen layer cannot become the current one
    kColorOutOfRange,        // a layer's colour is a palette index 1-255
    kCannotOpen,             // the layer table or the layer could not be opened
};

inline constexpr std::size_t kMaxLayerNameLength = 255;
inline constexpr std::string_view kForbiddenLayerNameCharacters = "<>/\\\":;?*|=`";

constexpr bool Succeeded(LayerOutcome outcome)
{
    return outcome == LayerOutcome::kDone || outcome == LayerOutcome::kCurrentLayerOff;
}

// A layer as a list of layers shows it.
struct LayerState {
    std::string name;
    ZcCmColor color = ZcCmColor::fromIndex(7);  // a palette index or a true colour
    bool on = true;
    bool frozen = false;
    bool locked = false;
    bool current = false;

    bool operator==(const LayerState&) const = default;
};

// The drawing's layers in the order of its layer table.
std::vector<LayerState> LayerStates(const ZcDbDatabase& drawing);

// kDone for a name a new layer may have, else the rule it breaks.
LayerOutcome CheckLayerName(std::string_view name);

// Adds a layer with the default properties (colour 7, on, thawed, unlocked).
LayerOutcome NewLayer(ZcDbDatabase& drawing, const std::string& name);
// Makes the layer current, adding it first when the drawing lacks it.
LayerOutcome MakeLayer(ZcDbDatabase& drawing, const std::string& name);
LayerOutcome SetCurrentLayer(ZcDbDatabase& drawing, const std::string& name);
LayerOutcome SetLayerColor(ZcDbDatabase& drawing, const std::string& name, int colorIndex);
LayerOutcome SetLayerOn(ZcDbDatabase& drawing, const std::string& name, bool on);
LayerOutcome SetLayerFrozen(ZcDbDatabase& drawing, const std::string& name, bool frozen);
LayerOutcome SetLayerLocked(ZcDbDatabase& drawing, const std::string& name, bool locked);
