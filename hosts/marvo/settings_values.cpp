/*
 * Turns typed text into a field of DrawingSettings. FindSettingsItem looks up the item by name,
 * and ParseSetting picks the parser for the item's kind and hands it the field through the item's
 * member pointer. Each parser checks the whole text first and assigns last, so a refused value
 * leaves the settings as they were.
 */
#include "hosts/marvo/settings_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <strings.h>

#include "platform/db/block_names.h"
#include "platform/ge/drawing_reach.h"
#include "platform/sys/printable_input.h"

namespace {

using Kind = SettingsItem::Kind;
using S = DrawingSettings;

// Succeeds only if the number takes up the entire text: "12" passes, while "12abc", " 12" and
// "+12" do not. After "12abc" value already holds 12, which is why callers parse into a local
// variable and not into the field.
template <class T>
bool ParseWhole(const std::string& text, T& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A text goes into the drawing file as one line: no control characters. A layer or block name
// must be one that readers of the file accept.
Error ParseText(const SettingsItem& item, const std::string& text, std::string& field)
{
    // The cast keeps the bytes of UTF-8 letters, 0x80 and up, from counting as negative and so as
    // control characters. A tab is refused.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return Error("\"" + PrintableInput(text) + "\" holds a control character");
    }
    if (item.namesLayerOrBlock) {
        if (text.empty())
            return Error("a layer or block name cannot be empty");
        if (const std::string c = CharacterNotInBlockNames(text); !c.empty())
            return Error("\"" + text + "\" cannot be a layer or block name: it holds \"" + c + "\"");
        if (CharacterCount(text) > kMaxBlockNameLength)
            return Error("\"" + PrintableInput(text) + "\" is longer than a name can be (" +
                         std::to_string(kMaxBlockNameLength) + " characters)");
    }
    field = text;
    return {};
}

Error ParseReal(const std::string& text, double& field)
{
    double value = 0.0;
    // from_chars also reads "inf" and "nan" for a double, so finiteness needs a test of its own.
    if (!ParseWhole(text, value) || !std::isfinite(value))
        return Error("\"" + text + "\" is not a number");
    if (!WithinDrawingReach(value))
        return Error("\"" + text + "\" is out of range: a drawing holds values from -1e12 to 1e12");
    field = value;
    return {};
}

Error ParseFlag(const std::string& text, bool& field)
{
    // Case does not matter: "TRUE" and "false" are taken, "1" and "yes" are not.
    const bool isTrue = strcasecmp(text.c_str(), "True") == 0;
    if (!isTrue && strcasecmp(text.c_str(), "False") != 0)
        return Error("\"" + text + "\" is not True or False");
    field = isTrue;
    return {};
}

Error ParseShort(const std::string& text, int& field)
{
    // The 16-bit type does the range check: "40000" fails to parse here, though it would fit the
    // int field.
    std::int16_t value = 0;
    if (!ParseWhole(text, value))
        return Error("\"" + text + "\" is not a whole number from -32768 to 32767");
    field = value;
    return {};
}

}  // namespace

// The item's field must hold a member pointer of the type its kind stands for; text, real, flag
// and short go with string, double, bool and int.
Error ParseSetting(const SettingsItem& item, const std::string& text, DrawingSettings& settings)
{
    switch (item.kind) {
    case Kind::kText:
        return ParseText(item, text, settings.*std::get<std::string S::*>(item.field));
    case Kind::kReal:
        return ParseReal(text, settings.*std::get<double S::*>(item.field));
    case Kind::kFlag:
        return ParseFlag(text, settings.*std::get<bool S::*>(item.field));
    case Kind::kShort:
        return ParseShort(text, settings.*std::get<int S::*>(item.field));
    }
    return {};
}

// Names must match exactly, including case. The pointer is to an element of SettingsItems, so the
// caller does not own it.
const SettingsItem* FindSettingsItem(const std::string& name)
{
    for (const SettingsItem& item : SettingsItems()) {
        if (name == item.name)
            return &item;
    }
    return nullptr;
}
