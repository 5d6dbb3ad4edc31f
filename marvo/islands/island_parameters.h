#pragma once

#include <string>

// The dimensions of one roundabout arm's splitter island, in drawing units. The inlet (Sw, Rw,
// Rw1) lies left of the direction from the first picked point to the second, the outlet (Su,
// Ru, Ru1) right of it.
struct IslandParameters {
    double R = 20.0;     // radius of the roundabout's outer edge
    double S = 4.0;      // island width where it starts
    double L = 15.0;     // island length along the axis
    std::string A = "1:10";  // island slant, "a:b"
    double Sw = 3.75;    // inlet width
    double Su = 4.5;     // outlet width
    double Sd = 7.0;     // road width
    double R1 = 0.5;     // island corner radius
    double Ru = 15.0;    // outlet joint radius
    double Rw = 12.0;    // inlet joint radius
    double Ru1 = 80.0;   // outlet bend radius
    double Rw1 = 50.0;   // inlet bend radius
    double L1 = 0.0;     // island left beyond the pedestrian crossing; 0: no crossing
    double L2 = 0.0;     // pedestrian crossing width

    bool operator==(const IslandParameters&) const = default;
};
