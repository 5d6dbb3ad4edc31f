#pragma once

#include <optional>

#include "platform/ge/point2d.h"

class EntityIndex;

// The kinds of object snap, highest priority first.
enum class SnapKind { kEndpoint, kMidpoint, kCentre, kIntersection, kPerpendicular, kNearest };

// Which kinds are switched on.
class SnapModes {
public:
    static SnapModes all() { return SnapModes(~0u); }
    static SnapModes none() { return SnapModes(0u); }
    SnapModes with(SnapKind kind) const { return SnapModes(bits_ | bit(kind)); }
    bool has(SnapKind kind) const { return bits_ & bit(kind); }

private:
    explicit SnapModes(unsigned bits) : bits_(bits) {}
    static unsigned bit(SnapKind kind) { return 1u << static_cast<unsigned>(kind); }
    unsigned bits_;
};

struct SnapRequest {
    ZcGePoint2d cursor;      // world coordinates
    double aperture = 0.0;   // drawing units: how far from the cursor a snap point may lie
    SnapModes modes = SnapModes::all();
    std::optional<ZcGePoint2d> base;  // the prompt's base point, for perpendicular
};

struct SnapPoint {
    ZcGePoint2d point;
    SnapKind kind;
};

// The snap point for the cursor among the entities the index finds within the aperture: the
// highest-priority kind with a point within the aperture wins, and within a kind the point
// nearest the cursor. nullopt when no enabled kind has one.
std::optional<SnapPoint> FindSnap(const EntityIndex& index, const SnapRequest& request);
