#include "marvo/boards/board_insertion.h"

#include <string>
#include <vector>

#include "marvo/boards/board_block_name.h"
#include "marvo/boards/board_placement.h"
#include "marvo/boards/cross_out.h"
#include "marvo/boards/direction_board.h"
#include "marvo/boards/place_name_board.h"
#include "marvo/boards/sign_board.h"
#include "marvo/settings/drawing_settings.h"
#include "marvo/toolkit/groups.h"
#include "marvo/toolkit/host_commands.h"

namespace {

// E-4 has a thin outer rim of its face colour; E-5 has none.
constexpr double kE4Rim = 5.0;

bool DrawBoardBlock(SignBoard& board)
{
    if (!board.IsDirectionBoard())
        return DrawPlaceNameBoard(board);
    return DrawDirectionBoard(board, board.type == BoardType::E4 ? kE4Rim : 0.0);
}

// The board alone when it was inserted in place; the board after post and leader on a sign,
// where a shorter list holds no board.
void CrossOutBoard(const SignBoard& board, const std::vector<ZcDbObjectId>& placed)
{
    const std::size_t boardAt = board.insertAsSign != 0 ? 2 : 0;
    if (placed.size() > boardAt)
        CrossOutEntity(placed[boardAt]);
}

}  // namespace

void InsertBoard(SignBoard& board, Destination destination)
{
    if (const std::string fault = BoardTextFault(board.text); !fault.empty()) {
        PrintError(fault);
        return;
    }
    board.blockName = FreeBoardBlockName(board.blockName, board.text);
    DrawingSettings settings = ReadDrawingSettings();
    if (DrawBoardBlock(board)) {
        const std::vector<ZcDbObjectId> placed =
            PlaceBoard(board, DestinationLayer(settings, destination), settings);
        if (destination == Destination::Deleted)
            CrossOutBoard(board, placed);
        if (settings.groupElements)
            GroupAnonymously(placed);
    }
    FreeDrawingSettings(settings);
}
