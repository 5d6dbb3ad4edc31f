#pragma once

#include <span>
#include <string>
#include <string_view>

#include "marvo/settings/drawing_settings.h"

// What an element is in the plan; the value is also its row in the destination list.
enum class Destination : int { Existing = 0, Designed = 1, Temporary = 2, Deleted = 3 };

struct DestinationRow {
    Destination destination;
    int textId;  // display text
    std::string DrawingSettings::* layer;
};

// The destinations in list order.
std::span<const DestinationRow> DestinationRows();

std::string DestinationLayer(const DrawingSettings& settings, Destination destination);

// The first four characters of the display text and a point ("Exis."); a shorter text whole.
std::string DestinationAbbreviation(std::string_view displayText);
