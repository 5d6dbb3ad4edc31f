#pragma once

#include <string>
#include <vector>

#include "platform/db/object_id.h"

struct DrawingSettings;
struct SignBoard;

// Puts the board's block into model space as the user picks: at one point at full size, or as
// a sign on a post turned to the road axis, with a leader to the board and, when asked, a
// description. The ids of what was placed, in order: [board], or [post, leader, board,
// description]; shorter when the board or its description cannot be placed. Empty when nothing
// was placed: the user stopped at a point, or the leader gives the board no direction (then the
// post and the leader are taken back and one line says why).
std::vector<ZcDbObjectId> PlaceBoard(const SignBoard& board, const std::string& layer,
                                     const DrawingSettings& settings);
