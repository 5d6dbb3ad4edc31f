#pragma once

#include "platform/ed/result_codes.h"

// Command-line input. Each shows its prompt and asks the input source for one answer.
// Results: RTNORM a value, RTNONE Enter (when allowed), RTCAN cancel, RTKWORD a keyword of
// zcedInitGet (read it with zcedGetInput), RTERROR failure. Points are in the current UCS.

// base (or nullptr) is the rubber band's start.
int zcedGetPoint(const ads_point base, const char* prompt, ads_point result);
// A number, or a point whose distance from base (when given) is the answer.
int zcedGetDist(const ads_point base, const char* prompt, ads_real* result);
// An angle in radians, counter-clockwise from the x axis of the user coordinate system: typed in
// degrees, or the direction from base (when given, else from a first point asked) to a point.
int zcedGetAngle(const ads_point base, const char* prompt, ads_real* result);
// Flags (RSG_NONULL …) and blank-separated keywords for the next input call only.
int zcedInitGet(int flags, const char* keywordList);
// One of the keywords of zcedInitGet, copied into result (at least 512 bytes).
int zcedGetKword(const char* prompt, char* result);
// The keyword of the last input call that returned RTKWORD.
int zcedGetInput(char* result);
// A text into result (512 bytes); Enter gives an empty text. Where keys are read one by one (the
// studio) a blank ends the text unless cronly is nonzero; a script line is one whole answer,
// blanks included, whatever cronly says.
int zcedGetString(int cronly, const char* prompt, char* result);
// The entity of model space nearest the picked point within the pick box, and the point.
// A pick that hits nothing returns RTERROR.
int zcedEntSel(const char* prompt, ads_name entity, ads_point pickedPoint);
