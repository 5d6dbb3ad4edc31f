#pragma once

#include "platform/db/resbuf.h"

// The host's input values and result codes beside those of result buffers (RTNORM, RTNONE …).
using ads_real = double;
using ads_point = ads_real[3];
// An entity or selection set name: an opaque pair the host hands out.
using ads_name = long long[2];

enum { X = 0, Y = 1, Z = 2 };

constexpr int RTERROR = -5001;  // the call failed
constexpr int RTCAN = -5002;    // the user cancelled (Esc)
constexpr int RTREJ = -5003;    // the request was rejected (a bad argument)
constexpr int RTKWORD = -5005;  // a keyword was given where a value was asked
// Stands for group code 0 in a list built by zcutBuildList, where 0 ends the list.
constexpr short RTDXF0 = 5020;

// zcedInitGet flags.
constexpr int RSG_NONULL = 1;  // Enter is not an answer
constexpr int RSG_NOZERO = 2;
constexpr int RSG_NONEG = 4;
