/*
 * Draws one line of text from a dialogue on the command line. The questions come in a fixed order:
 * point (with style and justification as side branches), height unless the style fixes it,
 * rotation, then the text itself. The answers stay in local variables until the text is known, so
 * cancelling at any question changes neither the drawing nor its settings. Only then are the style
 * and height stored as defaults and the entity built, with the point and angle converted from user
 * coordinates to those of the text's normal.
 */
#include "commands/text_command.h"

#include <cmath>
#include <optional>
#include <string>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/model_space.h"
#include "commands/number_text.h"
#include "commands/world_points.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/db/ocs.h"
#include "platform/db/text.h"
#include "platform/db/text_style_table.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ed/sysvars.h"
#include "platform/ed/ucs.h"

namespace {

constexpr CommandText kStartPoint = {"\nSpecify start point of text or [Justify/Style]: ",
                                     "\nOkreśl punkt początkowy tekstu lub [Wyrównaj/Styl]: "};
constexpr CommandText kJustify = {"Justify", "Wyrównaj"};
constexpr CommandText kStyle = {"Style", "Styl"};
constexpr CommandText kJustifyOption = {"\nEnter an option ", "\nWprowadź opcję "};
constexpr CommandText kStyleName = {"\nEnter style name <%s>: ", "\nWprowadź nazwę stylu <%s>: "};
constexpr CommandText kNoStyle = {"\nThe drawing has no text style \"%s\".", "\nRysunek nie ma stylu tekstu \"%s\"."};
constexpr CommandText kHeight = {"\nSpecify height <%s>: ", "\nOkreśl wysokość <%s>: "};
constexpr CommandText kNoHeight = {"\nThe height must be more than zero.", "\nWysokość musi być większa od zera."};
constexpr CommandText kRotation = {"\nSpecify rotation angle of text <0>: ", "\nOkreśl kąt obrotu tekstu <0>: "};
constexpr CommandText kText = {"\nEnter text: ", "\nWprowadź tekst: "};
constexpr CommandText kEmpty = {"\nThe text is empty: no text is drawn.", "\nTekst jest pusty: nie zostaje narysowany."};

// Where the point given sits on the text, with the prompt that asks for it.
struct Justification {
    CommandText keyword;
    CommandText prompt;
    ZcDbText::HorizontalMode horizontal;
    ZcDbText::VerticalMode vertical;
};

// The first row is what TextCommand starts with, so it must stay left on the baseline to match the
// start point prompt. The order of the rows is also the order of the choices shown, and a keyword
// must be unique within its language because the answer is looked up by it.
constexpr Justification kJustifications[] = {
    {{"Left", "Lewo"}, {"\nSpecify start point of text: ", "\nOkreśl punkt początkowy tekstu: "},
     ZcDbText::kTextLeft, ZcDbText::kTextBase},
    {{"Center", "Centrum"}, {"\nSpecify center point of text: ", "\nOkreśl punkt środkowy linii bazowej tekstu: "},
     ZcDbText::kTextCenter, ZcDbText::kTextBase},
    {{"Right", "Prawo"}, {"\nSpecify right endpoint of text baseline: ", "\nOkreśl prawy punkt linii bazowej tekstu: "},
     ZcDbText::kTextRight, ZcDbText::kTextBase},
    {{"Middle", "Środek"}, {"\nSpecify middle point of text: ", "\nOkreśl punkt środkowy tekstu: "},
     ZcDbText::kTextMid, ZcDbText::kTextBase},
    {{"TL", "GL"}, {"\nSpecify top-left point of text: ", "\nOkreśl lewy górny punkt tekstu: "},
     ZcDbText::kTextLeft, ZcDbText::kTextTop},
    {{"TC", "GC"}, {"\nSpecify top-center point of text: ", "\nOkreśl środkowy górny punkt tekstu: "},
     ZcDbText::kTextCenter, ZcDbText::kTextTop},
    {{"TR", "GP"}, {"\nSpecify top-right point of text: ", "\nOkreśl prawy górny punkt tekstu: "},
     ZcDbText::kTextRight, ZcDbText::kTextTop},
    {{"ML", "ŚL"}, {"\nSpecify middle-left point of text: ", "\nOkreśl lewy środkowy punkt tekstu: "},
     ZcDbText::kTextLeft, ZcDbText::kTextVertMid},
    {{"MC", "ŚC"}, {"\nSpecify middle-center point of text: ", "\nOkreśl środkowy punkt tekstu: "},
     ZcDbText::kTextCenter, ZcDbText::kTextVertMid},
    {{"MR", "ŚP"}, {"\nSpecify middle-right point of text: ", "\nOkreśl prawy środkowy punkt tekstu: "},
     ZcDbText::kTextRight, ZcDbText::kTextVertMid},
    {{"BL", "DL"}, {"\nSpecify bottom-left point of text: ", "\nOkreśl lewy dolny punkt tekstu: "},
     ZcDbText::kTextLeft, ZcDbText::kTextBottom},
    {{"BC", "DC"}, {"\nSpecify bottom-center point of text: ", "\nOkreśl środkowy dolny punkt tekstu: "},
     ZcDbText::kTextCenter, ZcDbText::kTextBottom},
    {{"BR", "DP"}, {"\nSpecify bottom-right point of text: ", "\nOkreśl prawy dolny punkt tekstu: "},
     ZcDbText::kTextRight, ZcDbText::kTextBottom},
};

// None when the user cancelled.
const Justification* AskJustification()
{
    std::string keywords, choices;
    // Builds two lists from the same rows: keywords parted by spaces for zcedInitGet, as in "Left
    // Center Right", and choices for the prompt, as in "[Left/Center/Right". The closing bracket
    // is added afterwards.
    for (const Justification& j : kJustifications) {
        keywords += std::string(keywords.empty() ? "" : " ") + Localised(j.keyword);
        choices += std::string(choices.empty() ? "[" : "/") + Localised(j.keyword);
    }
    const std::string prompt = Localised(kJustifyOption) + choices + "]: ";
    zcedInitGet(0, keywords.c_str());
    char chosen[512] = {};
    // Enter is no choice here: anything but RTNORM falls through to the null return, which ends
    // the command.
    if (zcedGetKword(prompt.c_str(), chosen) == RTNORM)
        for (const Justification& j : kJustifications)
            if (chosen == std::string(Localised(j.keyword)))
                return &j;
    return nullptr;
}

// The text style the user names, as the drawing spells it; the one given on Enter.
std::optional<std::string> AskStyle(const std::string& current)
{
    while (true) {
        char name[512] = {};
        const int status = zcedGetString(0, Localised(kStyleName, {current}).c_str(), name);
        if (status != RTNORM)
            return std::nullopt;
        // Enter arrives as RTNORM with an empty string, so it is told from Esc by the text and not
        // by the status.
        if (!*name)
            return current;
        // Both pointers start as null: a table that cannot be opened and a name that is not in it
        // then end alike, with the message and the question again.
        ZcDbTextStyleTable* table = nullptr;
        ZcDbTextStyleTableRecord* style = nullptr;
        if (zcdbWorkingDatabase()->getTextStyleTable(table, ZcDb::kForRead) == Zcad::eOk) {
            table->getAt(name, style, ZcDb::kForRead);
            table->close();
        }
        if (style) {
            // The name is copied into a string of its own before the record is closed, as it must
            // outlive the open record.
            const std::string spelt = style->getName();
            style->close();
            return spelt;
        }
        zcutPrintf(Localised(kNoStyle), name);
    }
}

// The height a style fixes; none when texts of it choose their own.
std::optional<double> FixedHeight(const std::string& styleName)
{
    ZcDbTextStyleTable* table = nullptr;
    if (zcdbWorkingDatabase()->getTextStyleTable(table, ZcDb::kForRead) != Zcad::eOk)
        return std::nullopt;
    ZcDbTextStyleTableRecord* style = nullptr;
    table->getAt(styleName, style, ZcDb::kForRead);
    table->close();
    if (!style)
        return std::nullopt;
    // A text size of 0 in the style means that it fixes no height; a size of 5 makes 5 the height
    // of the text without a question.
    const double height = style->textSize();
    style->close();
    return height > 0 ? std::optional(height) : std::nullopt;
}

double CurrentTextSize()
{
    // The fallback of 2.5 serves when the variable cannot be read or does not hold a real number.
    resbuf value{};
    return zcedGetVar("TEXTSIZE", &value) == RTNORM && value.restype == RTREAL ? value.resval.rreal : 2.5;
}

void SetTextSize(double height)
{
    resbuf value{};
    value.restype = RTREAL;
    value.resval.rreal = height;
    zcedSetVar("TEXTSIZE", &value);
}

// The height typed, or the last one on Enter.
std::optional<double> AskHeight(const ZcGePoint3d& start, double last)
{
    const std::string prompt = Localised(kHeight, {LengthText(last)});
    while (true) {
        ads_real height = 0;
        const int status = zcedGetDist(UserPoint(start).xyz, prompt.c_str(), &height);
        // The last height is returned as it was read; the test for a positive number below applies
        // only to a new answer.
        if (status == RTNONE)
            return last;
        if (status != RTNORM)
            return std::nullopt;
        if (height > 0 && std::isfinite(height))
            return height;
        zcutPrintf("%s", Localised(kNoHeight));
    }
}

std::optional<double> AskRotation(const ZcGePoint3d& start)
{
    ads_real angle = 0;
    // The start point is the base of the angle, so a second point can show it. The result is still
    // relative to the user system; AddText converts it.
    const int status = zcedGetAngle(UserPoint(start).xyz, Localised(kRotation), &angle);
    if (status == RTNONE)
        return 0.0;
    return status == RTNORM ? std::optional(angle) : std::nullopt;
}

// A text of the user plane: its point in the coordinates of its normal, its angle from their x
// axis.
void AddText(const ZcGePoint3d& point, double userAngle, double height, const std::string& style,
             const Justification& justification, const char* text)
{
    const ZcGeVector3d normal = UserNormal();
    // OcsToWcs leads from the text's own coordinates to the world, so its inverse is needed for a
    // point that InWorld has already taken to the world.
    const ZcGeMatrix3d worldToText = OcsToWcs(normal).inverse();
    const ZcGePoint3d at = worldToText * InWorld(point);
    ZcGeMatrix3d userToWorld;
    zcedGetCurrentUCS(userToWorld);
    // The angle was given from the user x axis, but the entity stores it from the x axis of its
    // normal's system. A unit vector carries it across, and being a vector it is turned without
    // being shifted by the origin. If the user system is turned 30 degrees about the world z axis,
    // a typed 45 becomes 75.
    ZcGeVector3d direction(std::cos(userAngle), std::sin(userAngle), 0);
    // The order matters: first from user to world, then from world to text coordinates.
    direction.transformBy(userToWorld).transformBy(worldToText);
    auto* entity = new ZcDbText(at, text, height, std::atan2(direction.y, direction.x));
    entity->setNormal(normal);
    entity->setTextStyle(style.c_str());
    entity->setHorizontalMode(justification.horizontal);
    entity->setVerticalMode(justification.vertical);
    // Text with any justification but left on the baseline is placed by its alignment point, not
    // by the position given to the constructor. Both get the same point, so every row of the table
    // works.
    entity->setAlignmentPoint(at);
    AddToModelSpace(entity);
}

}  // namespace

void TextCommand()
{
    ZcDbDatabase* drawing = zcdbWorkingDatabase();
    if (!drawing)
        return;
    // A working copy: the drawing's own style is set only after a text has been entered.
    std::string style = drawing->textstyle().str();
    const Justification* justification = &kJustifications[0];
    const std::string keywords = std::string(Localised(kJustify)) + " " + Localised(kStyle);
    std::optional<ZcGePoint3d> point;
    const char* prompt = Localised(kStartPoint);
    while (!point) {
        // The keywords hold for just the next input call, so they are set again on each round.
        zcedInitGet(0, keywords.c_str());
        ads_point given;
        const int status = zcedGetPoint(nullptr, prompt, given);
        if (status == RTNORM) {
            point = ZcGePoint3d(given[X], given[Y], given[Z]);
        } else if (status != RTKWORD) {
            return;
        } else if (EnteredKeyword() == Localised(kStyle)) {
            // A chosen style leads back to the point question, so it can be followed by a
            // justification or by another style.
            const auto chosen = AskStyle(style);
            if (!chosen)
                return;
            style = *chosen;
        } else {
            justification = AskJustification();
            if (!justification)
                return;
            // Justify asks for its point at once with the prompt of the chosen row. A point ends
            // the loop and a cancel ends the command, so the keywords are not offered again.
            prompt = Localised(justification->prompt);
            point = AskPoint(prompt);
            if (!point)
                return;
        }
    }
    const double lastHeight = CurrentTextSize();
    // Looked up after the loop, when the style can no longer change.
    const std::optional<double> fixed = FixedHeight(style);
    const std::optional<double> height = fixed ? fixed : AskHeight(*point, lastHeight);
    // A cancelled height leaves the rotation empty too, so the one test below covers both
    // questions and *height can be read after it.
    const std::optional<double> rotation = height ? AskRotation(*point) : std::nullopt;
    if (!rotation)
        return;
    char text[512] = {};
    // The 1 lets the answer contain spaces; with 0 a space would end it.
    if (zcedGetString(1, Localised(kText), text) != RTNORM)
        return;
    if (!*text) {
        zcutPrintf("%s", Localised(kEmpty));
        return;
    }
    // The style and height chosen stay for the next text, as the drawing's own.
    if (style != drawing->textstyle().str())
        drawing->setTextstyle(style.c_str());
    // A height fixed by the style is not stored as the last one, so the next text in a free style
    // is still offered the height used before.
    if (!fixed && *height != lastHeight)
        SetTextSize(*height);
    AddText(*point, *rotation, *height, style, *justification, text);
}
