/*
 * Reads and writes host variables by name. Values start from the table of defaults and live in one
 * map shared by the get, set and reset calls; names are upper-cased before the lookup. Two names
 * reach into the working drawing: CLAYER is not in the map and goes straight to the database,
 * while TEXTSIZE has both a host value and a header value.
 */
#include "platform/ed/sysvars.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/db/database.h"
#include "platform/db/tag.h"
#include "platform/ed/sysvar_table.h"

namespace {

using Value = std::variant<short, double, std::string>;

struct HostVariable {
    const char* name;
    // The kind of value held here fixes the variable's type: ValueOf refuses to set one of another
    // type.
    Value defaultValue;
};

// The host variables a plug-in may read or set, with their defaults.
const HostVariable kHostVariables[] = {
    {"ATTDIA", short{0}},    {"ATTREQ", short{1}},   {"AUPREC", short{0}},   {"CMDECHO", short{1}},
    {"FILEDIA", short{1}},   {"LUNITS", short{2}},   {"LUPREC", short{4}},   {"ORTHOMODE", short{0}},
    {"OSMODE", short{0}},    {"PICKADD", short{1}},  {"PICKAUTO", short{1}}, {"PICKBOX", short{3}},
    {"PICKFIRST", short{1}}, {"PICKSTYLE", short{1}}, {"TEXTSIZE", 2.5},     {"ANGBASE", 0.0},
};

std::string Upper(const char* name)
{
    // A null name becomes an empty text, which is not in the table, so the lookup simply fails.
    std::string text = name ? name : "";
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::map<std::string, Value>& Values()
{
    static std::map<std::string, Value> values;
    return values;
}

Value* FindValue(const std::string& name)
{
    // A reset leaves the map filled, so an empty map means the defaults were not loaded yet. The
    // pointer returned is no longer valid after the next reset.
    auto& values = Values();
    if (values.empty())
        ResetHostVariables();
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
}

short TypeOf(const Value& value)
{
    if (std::holds_alternative<short>(value))
        return RTSHORT;
    if (std::holds_alternative<double>(value))
        return RTREAL;
    return RTSTR;
}

void Fill(resbuf* result, const Value& value)
{
    result->restype = TypeOf(value);
    if (const auto* s = std::get_if<short>(&value))
        result->resval.rint = *s;
    else if (const auto* d = std::get_if<double>(&value))
        result->resval.rreal = *d;
    else {
        result->resval.rstring = nullptr;
        zcutSetRbString(result, std::get<std::string>(value).c_str());
    }
}

std::optional<Value> ValueOf(const resbuf* rb, short type)
{
    // The type must match exactly: a real given for a short is refused, not rounded. A null
    // string, by contrast, is read as an empty one.
    if (!rb || rb->restype != type)
        return std::nullopt;
    if (type == RTSHORT)
        return Value(rb->resval.rint);
    if (type == RTREAL)
        return Value(rb->resval.rreal);
    return Value(std::string(rb->resval.rstring ? rb->resval.rstring : ""));
}

int GetCurrentLayer(resbuf* result)
{
    const ZcDbDatabase* db = zcdbWorkingDatabase();
    if (!db)
        return RTERROR;
    Fill(result, Value(db->clayer().str()));
    return RTNORM;
}

int SetCurrentLayer(const resbuf* value)
{
    ZcDbDatabase* db = zcdbWorkingDatabase();
    if (!db || !value || value->restype != RTSTR || !value->resval.rstring)
        return RTERROR;
    return db->setClayer(value->resval.rstring) == Zcad::eOk ? RTNORM : RTERROR;
}

// The drawing's header variable of that name: the tag after its name, or none.
ZcDbTag* HeaderValue(ZcDbDatabase& db, const char* name)
{
    ZcDbTags& header = db.headerTags();
    // Stops one tag short of the end, so a name in last place, with no value after it, is not
    // found. The result points into the header list and should be used before the list grows.
    for (std::size_t i = 0; i + 1 < header.size(); ++i)
        if (header[i].code == 9 && header[i].value == name)
            return &header[i + 1];
    return nullptr;
}

// The text height is the drawing's ($TEXTSIZE) where it gives one, so a plan keeps its own; a
// height set is kept by the drawing as well as by the host.
int GetTextSize(resbuf* result, const Value& hostValue)
{
    ZcDbDatabase* db = zcdbWorkingDatabase();
    const ZcDbTag* tag = db ? HeaderValue(*db, "$TEXTSIZE") : nullptr;
    char* end = nullptr;
    const double fromDrawing = tag ? std::strtod(tag->value.c_str(), &end) : 0.0;
    // The drawing's value counts when strtod could read a number and it is above zero: "3.5" gives
    // 3.5, while "abc" or "0" falls back to the host's value.
    Fill(result, tag && end != tag->value.c_str() && fromDrawing > 0 ? Value(fromDrawing) : hostValue);
    return RTNORM;
}

void SetDrawingTextSize(double height)
{
    ZcDbDatabase* db = zcdbWorkingDatabase();
    if (!db)
        return;
    if (ZcDbTag* tag = HeaderValue(*db, "$TEXTSIZE")) {
        tag->value = formatDouble(height);
        return;
    }
    // The name tag goes in directly before its value, the order HeaderValue looks for.
    db->headerTags().push_back({9, "$TEXTSIZE"});
    db->headerTags().push_back({40, formatDouble(height)});
}

}  // namespace

void ResetHostVariables()
{
    auto& values = Values();
    values.clear();
    for (const HostVariable& variable : kHostVariables)
        values.emplace(variable.name, variable.defaultValue);
}

short HostVariableShort(const char* name, short fallback)
{
    const Value* value = FindValue(Upper(name));
    // A variable that holds a real or a string gives the fallback, as an unknown name does.
    const auto* s = value ? std::get_if<short>(value) : nullptr;
    return s ? *s : fallback;
}

int zcedGetVar(const char* name, resbuf* result)
{
    if (!result)
        return RTERROR;
    const std::string key = Upper(name);
    // Handled before the lookup, because CLAYER has no entry in the map.
    if (key == "CLAYER")
        return GetCurrentLayer(result);
    const Value* value = FindValue(key);
    if (!value)
        return RTERROR;
    if (key == "TEXTSIZE")
        return GetTextSize(result, *value);
    Fill(result, *value);
    return RTNORM;
}

int zcedSetVar(const char* name, const resbuf* value)
{
    const std::string key = Upper(name);
    if (key == "CLAYER")
        return SetCurrentLayer(value);
    Value* current = FindValue(key);
    if (!current)
        return RTERROR;
    const std::optional<Value> given = ValueOf(value, TypeOf(*current));
    if (!given)
        return RTERROR;
    *current = *given;
    // std::get cannot throw here, as ValueOf matched the stored type and TEXTSIZE defaults to a
    // real. Without a working drawing just the host's value changes, and the call still returns
    // RTNORM.
    if (key == "TEXTSIZE")
        SetDrawingTextSize(std::get<double>(*given));
    return RTNORM;
}
