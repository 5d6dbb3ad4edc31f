#pragma once

#include <string>

#include "platform/db/color.h"
#include "platform/db/object_id.h"

// The five sign boards: three place-name boards and two direction boards.
enum class BoardType { E4, E5, E17a, E18a, E21 };

// Place-name boards have no size class; their block names carry none.
inline constexpr char kNoSizeLetter = '\0';

// "E-4" ... "E-21".
const char* BoardTypeName(BoardType type);

// One board from the dialog's OK through the drawing of its block definition to its placement.
struct SignBoard {
    explicit SignBoard(BoardType type);

    // The size class of a direction board: W Huge, D Large, S Medium, M Small (either case).
    void SetBoardSize(char letter);
    // Stores the text and names the block after the type, text (each character a block name
    // cannot hold made "_"), size letter and side.
    void SetBoardText(const std::string& newText);

    bool IsDirectionBoard() const { return type == BoardType::E4 || type == BoardType::E5; }

    BoardType type;
    bool pointsLeft = false;  // direction boards: the tip points to -x
    int addDescription = 1;
    int insertAsSign = 1;
    char sizeLetter = kNoSizeLetter;
    double bandWidth = 0.0;
    double textHeight = 0.0;
    double boardHeight = 0.0;
    double textMargin = 0.0;
    std::string destinationText;
    std::string generationText;
    std::string blockName;
    std::string typeName;
    std::string text;
    ZcCmColor background;  // face and outer rim
    ZcCmColor foreground;  // text and border band
    ZcDbObjectId blockDefinition;  // set once the block definition is drawn or found
};
