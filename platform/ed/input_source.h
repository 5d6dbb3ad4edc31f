#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/point3d.h"

// What the host is waiting for.
enum class InputKind { Point, Distance, Angle, Keyword, Text, EntityPick, Selection };

// How the expected answer reads, for messages: "a point x,y[,z]".
const char* ExpectedAnswerText(InputKind kind);

struct InputRequest {
    InputKind kind = InputKind::Point;
    std::string prompt;                // as shown, line breaks included
    std::vector<std::string> keywords;  // also accepted (zcedInitGet), in order
    bool enterAllowed = true;
    std::optional<ZcGePoint3d> base;  // rubber-band base, user coordinates
    // A text that a blank ends, as a count or a name does: where keys are read one by one
    // (the studio) Space sends it. A script line is one whole answer either way.
    bool blankEnds = false;
    // At a selection prompt, what is selected so far: the host shows it highlighted.
    std::vector<ZcDbObjectId> selected;
};

// A selection the user made: the mode and its points (user coordinates).
struct SelectionAnswer {
    enum class Mode { Window, Crossing, All, Last, Points };
    Mode mode = Mode::All;
    std::vector<ZcGePoint3d> points;
};

struct InputAnswer {
    enum class Kind { Point, Number, Text, Selection, Enter, Cancel };

    Kind kind = Kind::Cancel;
    ZcGePoint3d point;  // Point (also an entity pick), user coordinates
    double number = 0.0;
    std::string text;  // a keyword (as listed) or a text
    SelectionAnswer selection;
    std::string echo;  // what the command window shows as typed

    static InputAnswer Cancel() { return {}; }
};

// Where the user's answers come from: a script, a terminal, later real mouse picks. The host
// shows the prompt first and then asks for one answer of the kind requested. A source that
// cannot give one (end of input, a wrong answer it has already reported) answers Cancel.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual InputAnswer Next(const InputRequest& request) = 0;
};

// What a prompt accepts, in the script language's words: "expected a point x,y[,z] or a
// keyword of A/B, enter or esc".
std::string ExpectedAnswers(const InputRequest& request);

// The listed keywords that start with the text (case-insensitive), in order.
std::vector<std::string> KeywordsStartingWith(const std::vector<std::string>& keywords, std::string_view start);

// The listed keyword the answer names (case-insensitive, whole or a unique start), or none.
std::optional<std::string> MatchKeyword(const std::vector<std::string>& keywords, std::string_view answer);
