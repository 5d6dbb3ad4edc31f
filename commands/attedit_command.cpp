/*
 * Asks for a block reference and new values for its attributes, then writes back those that
 * differ. One vector of AttributeValue passes through three stages: AskAttributes fills it from
 * the pick, AskValues replaces the values, and AtteditCommand stores them. Nothing is opened for
 * writing until the last prompt is answered, so giving up midway leaves the drawing as it was.
 */
#include "commands/attedit_command.h"

#include <optional>
#include <string>
#include <vector>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ed/selection.h"

namespace {

constexpr CommandText kSelectReference = {"\nSelect block reference: ", "\nWybierz odnośnik bloku: "};
constexpr CommandText kNothingThere = {"\nNo object there.", "\nW tym miejscu nie ma obiektu."};
constexpr CommandText kNotAReference = {"\nThat object is not a block reference.",
                                        "\nTen obiekt nie jest odnośnikiem bloku."};
constexpr CommandText kLocked = {"\nThat block reference is on a locked layer.",
                                 "\nTen odnośnik bloku leży na zablokowanej warstwie."};
constexpr CommandText kNoAttributes = {"\nThat block reference has no attributes to edit.",
                                       "\nTen odnośnik bloku nie ma atrybutów do zmiany."};
constexpr CommandText kValue = {"\nEnter value for %s <%s>: ", "\nPodaj wartość dla %s <%s>: "};
constexpr CommandText kValueOfEmpty = {"\nEnter value for %s: ", "\nPodaj wartość dla %s: "};

// Holds copies, so that no attribute has to stay open while the user types; the id is what reopens
// it later. The value starts as the present text and becomes the user's answer.
struct AttributeValue {
    ZcDbObjectId id;
    std::string tag;
    std::string value;
};

// The attributes of the reference a value can be given: all but constant ones.
std::vector<AttributeValue> EditableAttributes(ZcDbObjectId referenceId)
{
    std::vector<AttributeValue> attributes;
    const ZcDbObjectPointer<ZcDbBlockReference> reference(referenceId, ZcDb::kForRead);
    if (!reference)
        return attributes;
    for (const ZcDbObjectId id : reference->attributeIds()) {
        const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
        // An attribute that cannot be opened is passed over like a constant one, and the others
        // are still offered.
        if (attribute && !attribute->isConstant())
            attributes.push_back({id, attribute->tag(), attribute->textString()});
    }
    return attributes;
}

// The attributes of the block reference the user picks, asked again after any other pick; none
// when the user gives up.
std::vector<AttributeValue> AskAttributes()
{
    while (true) {
        ads_name entity;
        ads_point picked;
        const int status = zcedEntSel(Localised(kSelectReference), entity, picked);
        // This test has to come before the general one below, which would otherwise end the
        // command on a pick that hit nothing.
        if (status == RTERROR) {
            zcutPrintf("%s", Localised(kNothingThere));
            continue;
        }
        ZcDbObjectId id;
        // The order matters: entity is converted to an id only after a successful pick.
        if (status != RTNORM || zcdbGetObjectId(id, entity) != Zcad::eOk)
            return {};
        // Opening the object as a block reference serves as the type test, and the temporary
        // closes it again when the condition has been evaluated.
        if (!ZcDbObjectPointer<ZcDbBlockReference>(id, ZcDb::kForRead)) {
            zcutPrintf("%s", Localised(kNotAReference));
            continue;
        }
        // Checked before any value is asked for, so the user does not type answers that could not
        // be stored.
        if (OnLockedLayer(id)) {
            zcutPrintf("%s", Localised(kLocked));
            continue;
        }
        std::vector<AttributeValue> attributes = EditableAttributes(id);
        // A reference without editable attributes leads to another pick, so an empty result tells
        // the caller that the user gave up.
        if (!attributes.empty())
            return attributes;
        zcutPrintf("%s", Localised(kNoAttributes));
    }
}

// The new value of each attribute, Enter keeping it; false when the user gives up.
bool AskValues(std::vector<AttributeValue>& attributes)
{
    for (AttributeValue& attribute : attributes) {
        // An empty value gets the prompt without brackets, which would otherwise show a bare <>.
        const std::string prompt = attribute.value.empty() ? Localised(kValueOfEmpty, {attribute.tag})
                                                           : Localised(kValue, {attribute.tag, attribute.value});
        const std::optional<std::string> value = AskTextOr(prompt.c_str(), attribute.value);
        // Answers already given stay in the vector at this point, so the caller must discard it
        // when the result is false.
        if (!value)
            return false;
        attribute.value = *value;
    }
    return true;
}

}  // namespace

void AtteditCommand()
{
    if (!zcdbWorkingDatabase())
        return;
    std::vector<AttributeValue> attributes = AskAttributes();
    if (attributes.empty() || !AskValues(attributes))
        return;
    for (const AttributeValue& given : attributes) {
        ZcDbObjectPointer<ZcDbAttribute> attribute(given.id, ZcDb::kForRead);
        // The attribute is opened for reading and upgraded only when its text differs. With values
        // 10 and 20, Enter for the first and 25 for the second, only the second is opened for
        // writing. One that fails to open or upgrade is skipped and the loop goes on.
        if (attribute && attribute->textString() != given.value && attribute->upgradeOpen() == Zcad::eOk)
            attribute->setTextString(given.value.c_str());
    }
}
