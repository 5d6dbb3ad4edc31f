/*
 * Collects a block source, a placement and a list of attribute values in that order, each as an
 * optional whose absence ends the command. The point and rotation are kept as the user gave them
 * until the last step, when PlacementInDrawing converts them for the block reference. Attribute
 * values travel as a plain list with one entry per definition, in definition order, so that order
 * ties a value to its attribute. The question loops set their keywords afresh on each turn.
 */
#include "commands/insert_command.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/block_insertion.h"
#include "commands/block_source.h"
#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/model_space.h"
#include "commands/world_points.h"
#include "platform/db/attribute.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kBlockName = {"\nEnter block name or [?]: ", "\nPodaj nazwę bloku lub [?]: "};
constexpr CommandText kDefinedBlocks = {"\nDefined blocks.", "\nZdefiniowane bloki."};
constexpr CommandText kNoBlocks = {"\nThe drawing has no blocks.", "\nRysunek nie ma bloków."};
constexpr CommandText kInsertionPoint = {"\nSpecify insertion point or [Scale/Rotate]: ",
                                         "\nOkreśl punkt wstawienia lub [Skala/Obrót]: "};
constexpr CommandText kScale = {"Scale", "Skala"};
constexpr CommandText kRotate = {"Rotate", "Obrót"};
constexpr CommandText kScaleForAllAxes = {"\nSpecify scale factor for XYZ axes <1>: ",
                                          "\nOkreśl współczynnik skali dla osi XYZ <1>: "};
constexpr CommandText kXScale = {"\nEnter X scale factor <1>: ", "\nPodaj współczynnik skali X <1>: "};
constexpr CommandText kZeroScale = {"\nThe scale factor must not be zero.",
                                    "\nWspółczynnik skali nie może być zerem."};
constexpr CommandText kRotation = {"\nSpecify rotation angle <0>: ", "\nOkreśl kąt obrotu <0>: "};
constexpr CommandText kAttributeValues = {"\nEnter attribute values", "\nPodaj wartości atrybutów"};

// Layout and anonymous blocks are left out, as are records that do not open. The names are
// gathered before anything is printed, because the heading depends on whether one was found.
void ListBlocks()
{
    const ZcDbObjectPointer<ZcDbSymbolTable> blocks(zcdbWorkingDatabase()->blockTableId(), ZcDb::kForRead);
    std::string names;
    for (const ZcDbObjectId id : blocks->recordIds()) {
        const ZcDbObjectPointer<ZcDbBlockTableRecord> block(id, ZcDb::kForRead);
        if (block && !block->isLayout() && !block->isAnonymous())
            names += "\n  " + block->getName();
    }
    zcutPrintf("%s%s", Localised(names.empty() ? kNoBlocks : kDefinedBlocks), names.c_str());
}

// The block named, asked again after "?"; none when the user gives up or names nothing usable.
std::optional<BlockSource> AskBlock()
{
    while (true) {
        char answer[512] = {};
        // The 1 lets the answer contain blanks, so a block or file name with spaces arrives whole.
        if (zcedGetString(1, Localised(kBlockName), answer) != RTNORM || answer[0] == '\0')
            return std::nullopt;
        if (std::string_view(answer) != "?")
            return BlockSource::Find(answer);
        ListBlocks();
    }
}

// A scale factor; Enter gives 1, and zero is refused and asked again.
std::optional<double> AskScale(const CommandText& prompt)
{
    while (true) {
        ads_real scale = 1;
        const int status = zcedGetDist(nullptr, Localised(prompt), &scale);
        if (status == RTNONE)
            return 1.0;
        if (status != RTNORM)
            return std::nullopt;
        // Negative factors pass; zero and non-finite values lead back to the question.
        if (scale != 0 && std::isfinite(scale))
            return scale;
        zcutPrintf("%s", Localised(kZeroScale));
    }
}

// A rotation in the user system; Enter gives 0.
std::optional<double> AskRotation(const ZcGePoint3d* base)
{
    // The angle is in radians. With a base point the user can show it by pointing; null is passed
    // when Rotate is chosen before the insertion point is known.
    ads_real angle = 0;
    const int status = zcedGetAngle(base ? UserPoint(*base).xyz : nullptr, Localised(kRotation), &angle);
    if (status == RTNONE)
        return 0.0;
    return status == RTNORM ? std::optional<double>(angle) : std::nullopt;
}

struct UserPlacement {
    ZcGePoint3d point;
    double scale = 1.0;
    double rotation = 0.0;
};

// The insertion point, then the scale and rotation not given before it by Scale or Rotate.
std::optional<UserPlacement> AskPlacement()
{
    // Empty means not answered yet, which is different from an answer of 1 or 0 given by Enter.
    std::optional<double> scale, rotation;
    const std::string keywords = std::string(Localised(kScale)) + " " + Localised(kRotate);
    while (true) {
        // Keywords hold for the next input call only, and the scale or rotation question may have
        // come in between, so they are set on each turn.
        zcedInitGet(0, keywords.c_str());
        ads_point given;
        const int status = zcedGetPoint(nullptr, Localised(kInsertionPoint), given);
        if (status == RTKWORD) {
            // Only two keywords are registered, so one that is not Scale is Rotate.
            const bool scaling = EnteredKeyword() == Localised(kScale);
            // The reference picks which optional receives the answer. Choosing the same keyword
            // again overwrites the earlier value, and giving up inside the question ends the whole
            // placement.
            std::optional<double>& answer = scaling ? scale : rotation;
            answer = scaling ? AskScale(kScaleForAllAxes) : AskRotation(nullptr);
            if (!answer)
                return std::nullopt;
            continue;
        }
        if (status != RTNORM)
            return std::nullopt;
        const ZcGePoint3d point(given[X], given[Y], given[Z]);
        // The assignment inside the condition runs only while the value is still empty, so a scale
        // given through the keyword is not asked for again.
        if (!scale && !(scale = AskScale(kXScale)))
            return std::nullopt;
        if (!rotation && !(rotation = AskRotation(&point)))
            return std::nullopt;
        return UserPlacement{point, *scale, *rotation};
    }
}

// The user's placement in the object system of what is drawn in the user system, where a
// reference keeps it: the rotation from the user system's x axis becomes one from that system's.
BlockPlacement PlacementInDrawing(const UserPlacement& user)
{
    // Subtracting the converted origin removes the shift between the systems and leaves a pure
    // direction. If the user's x axis converts to (0, 1), atan2 gives pi/2, so a rotation answered
    // as 0 is stored as pi/2.
    const ZcGeVector3d userX = InObjectSystem(ZcGePoint3d(1, 0, 0)) - InObjectSystem(ZcGePoint3d::kOrigin);
    return {InObjectSystem(user.point), UserNormal(), user.rotation + std::atan2(userX.y, userX.x), user.scale};
}

// The attribute a definition asks: "<prompt> <default>: " (the tag when it has no prompt).
std::string AttributePrompt(const ZcDbAttributeDefinition& definition)
{
    // A definition with tag NO, no prompt and default 1 gives "NO <1>: " on a new line; without a
    // default the part in angle brackets is dropped.
    std::string prompt = "\n" + (definition.prompt().empty() ? definition.tag() : definition.prompt());
    if (!definition.textString().empty())
        prompt += " <" + definition.textString() + ">";
    return prompt + ": ";
}

// A value for each attribute definition, in order: preset ones keep their default unasked, Enter
// keeps it. None when the user gives up.
std::optional<std::vector<std::string>> AskAttributeValues(ZcDbObjectId blockId)
{
    std::vector<std::string> values;
    bool announced = false;
    for (const ZcDbObjectId id : AttributeDefinitionsOf(blockId)) {
        std::string prompt;
        {
            // The inner braces close the definition before the user is asked, so it is not held
            // open during input. The prompt text is built inside them because it needs the open
            // object.
            const ZcDbObjectPointer<ZcDbAttributeDefinition> definition(id, ZcDb::kForRead);
            values.push_back(definition->textString());
            if (!definition->isPreset())
                prompt = AttributePrompt(*definition.object());
        }
        // AttributePrompt returns at least a line break and a colon, so an empty text can only
        // mean a preset definition.
        if (prompt.empty())
            continue;
        // The heading appears once, before the first question, and not at all when every
        // definition is preset.
        if (!announced)
            zcutPrintf("%s", Localised(kAttributeValues));
        announced = true;
        // The entry just added holds the default, which is offered here and then replaced by the
        // answer.
        const std::optional<std::string> value = AskTextOr(prompt.c_str(), values.back());
        if (!value)
            return std::nullopt;
        values.back() = *value;
    }
    return values;
}

}  // namespace

void InsertCommand()
{
    // ListBlocks uses the working database without testing it, so this check has to come before
    // AskBlock.
    if (!zcdbWorkingDatabase())
        return;
    std::optional<BlockSource> source = AskBlock();
    if (!source)
        return;
    const std::optional<UserPlacement> placement = AskPlacement();
    if (!placement)
        return;
    const std::optional<std::vector<std::string>> values = AskAttributeValues(source->definitionId());
    if (!values)
        return;
    // This follows the last question because it may add a definition to the drawing. The reference
    // needs the id returned here, not the one whose attributes were asked; a null id means no
    // reference is inserted.
    const ZcDbObjectId blockId = source->DefineInDrawing();
    if (!blockId.isNull())
        InsertBlockReference(blockId, PlacementInDrawing(*placement), *values);
}
