/*
 * Runs a question loop over one table, kOptions, which supplies both the keywords offered and the
 * function behind each. A run function returns false when the user cancelled, and that ends the
 * command; a refused change is only printed, and the loop goes on. Options that take a list go
 * through ChangeLayers, which splits the answer, resolves each item against the drawing's layers
 * and applies one operation per name. The operations answer with a LayerOutcome, and Report turns
 * it into text. Layer states are read anew for each lookup, so later items are resolved after
 * earlier changes.
 */
#include "commands/layer_command.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "platform/db/case_fold.h"
#include "platform/db/database.h"
#include "platform/db/layer_operations.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ed/wildcard.h"

namespace {

// The words in brackets have to agree with the keywords in kOptions in both languages. The
// capitals show the shortest form to type, so LOck needs two letters.
constexpr CommandText kOption = {"\nEnter an option [?/Make/Set/New/ON/OFF/Color/Freeze/Thaw/LOck/Unlock]: ",
                                 "\nPodaj opcję [?/Utwórz/Ustal/Nowa/Włącz/Wyłącz/Kolor/Zamroź/Rozmroź/Blokuj/Odblokuj]: "};
constexpr CommandText kListPrompt = {"\nEnter layer name(s) to list <*>: ",
                                     "\nPodaj nazwy warstw do wyświetlenia <*>: "};
constexpr CommandText kMakePrompt = {"\nEnter name for new layer (becomes the current layer): ",
                                     "\nPodaj nazwę nowej warstwy (stanie się bieżącą): "};
constexpr CommandText kSetPrompt = {"\nEnter layer name to make current: ",
                                    "\nPodaj nazwę warstwy, która ma stać się bieżącą: "};
constexpr CommandText kNewPrompt = {"\nEnter name(s) for new layer(s): ", "\nPodaj nazwy nowych warstw: "};
constexpr CommandText kOnPrompt = {"\nEnter name of layer(s) to turn on: ", "\nPodaj nazwy warstw do włączenia: "};
constexpr CommandText kOffPrompt = {"\nEnter name of layer(s) to turn off: ", "\nPodaj nazwy warstw do wyłączenia: "};
constexpr CommandText kColorPrompt = {"\nEnter color name or number (1-255): ",
                                      "\nPodaj nazwę lub numer koloru (1-255): "};
// The first %s is the colour number and the second the current layer, which Enter selects.
constexpr CommandText kColorLayersPrompt = {"\nEnter name of layer(s) for color %s <%s>: ",
                                            "\nPodaj nazwy warstw dla koloru %s <%s>: "};
constexpr CommandText kFreezePrompt = {"\nEnter name of layer(s) to freeze: ", "\nPodaj nazwy warstw do zamrożenia: "};
constexpr CommandText kThawPrompt = {"\nEnter name of layer(s) to thaw: ", "\nPodaj nazwy warstw do odmrożenia: "};
constexpr CommandText kLockPrompt = {"\nEnter name of layer(s) to lock: ", "\nPodaj nazwy warstw do zablokowania: "};
constexpr CommandText kUnlockPrompt = {"\nEnter name of layer(s) to unlock: ",
                                       "\nPodaj nazwy warstw do odblokowania: "};

constexpr CommandText kNoMatch = {"\nNo layer matches \"%s\".", "\nŻadna warstwa nie pasuje do \"%s\"."};
constexpr CommandText kBadColor = {"\nInvalid color \"%s\": enter a number from 1 to 255 or a color name.",
                                   "\nNiepoprawny kolor \"%s\": podaj liczbę od 1 do 255 lub nazwę koloru."};
// The six %s are filled by position in ListLayers: name, on or off, frozen or thawed, locked or
// unlocked, colour, and the current mark. A translation has to keep that order.
constexpr CommandText kLayerLine = {"\nLayer \"%s\": %s, %s, %s, color %s%s", "\nWarstwa \"%s\": %s, %s, %s, kolor %s%s"};
constexpr CommandText kOn = {"on", "włączona"};
constexpr CommandText kOff = {"off", "wyłączona"};
constexpr CommandText kFrozen = {"frozen", "zamrożona"};
constexpr CommandText kThawed = {"thawed", "odmrożona"};
constexpr CommandText kLocked = {"locked", "zablokowana"};
constexpr CommandText kUnlocked = {"unlocked", "odblokowana"};
// Brings its own comma, so the line ends cleanly when an empty text takes its place.
constexpr CommandText kCurrent = {", current", ", bieżąca"};

// What the user reads when a layer operation did not simply succeed; %s is the layer's name.
struct OutcomeText {
    LayerOutcome outcome;
    CommandText text;
};

// Report prints nothing for an outcome that has no row here, so a new outcome that the user should
// hear about needs one. Each text is used as a format and must hold exactly one %s, for the
// layer's name.
constexpr OutcomeText kOutcomeTexts[] = {
    {LayerOutcome::kCurrentLayerOff,
     {"\nLayer \"%s\" is the current layer and is off: new objects on it will not show.",
      "\nWarstwa \"%s\" jest bieżąca i wyłączona: nowe obiekty na niej nie będą widoczne."}},
    {LayerOutcome::kNoSuchLayer, {"\nLayer \"%s\" not found.", "\nNie znaleziono warstwy \"%s\"."}},
    {LayerOutcome::kNameEmpty, {"\nInvalid layer name \"%s\": a name cannot be empty.",
                                "\nNiepoprawna nazwa warstwy \"%s\": nazwa nie może być pusta."}},
    {LayerOutcome::kNameTooLong, {"\nInvalid layer name \"%s\": a name has at most 255 characters.",
                                  "\nNiepoprawna nazwa warstwy \"%s\": nazwa ma najwyżej 255 znaków."}},
    {LayerOutcome::kNameForbiddenCharacter,
     {"\nInvalid layer name \"%s\": a name cannot contain < > / \\ \" : ; ? * | = ` or control characters.",
      "\nNiepoprawna nazwa warstwy \"%s\": nazwa nie może zawierać < > / \\ \" : ; ? * | = ` ani znaków sterujących."}},
    {LayerOutcome::kNameTaken, {"\nLayer \"%s\" already exists.", "\nWarstwa \"%s\" już istnieje."}},
    {LayerOutcome::kFreezingCurrentLayer, {"\nCannot freeze layer \"%s\": it is the current layer.",
                                           "\nNie można zamrozić warstwy \"%s\": jest warstwą bieżącą."}},
    {LayerOutcome::kCurrentLayerFrozen, {"\nCannot make layer \"%s\" current: it is frozen.",
                                         "\nNie można ustalić warstwy \"%s\" jako bieżącej: jest zamrożona."}},
    {LayerOutcome::kColorOutOfRange, {"\nLayer \"%s\": a layer's color is a number from 1 to 255.",
                                      "\nWarstwa \"%s\": kolor warstwy to liczba od 1 do 255."}},
    {LayerOutcome::kCannotOpen, {"\nLayer \"%s\" cannot be changed.", "\nNie można zmienić warstwy \"%s\"."}},
};

// The palette's first seven colours by name, as both builds accept them.
struct ColorName {
    int index;
    CommandText name;
};

// Read in both directions: ColorOf finds the number for a typed name, and ColorText finds the name
// for a number.
constexpr ColorName kColorNames[] = {
    {1, {"red", "czerwony"}},  {2, {"yellow", "żółty"}},   {3, {"green", "zielony"}},  {4, {"cyan", "cyjan"}},
    {5, {"blue", "niebieski"}}, {6, {"magenta", "purpurowy"}}, {7, {"white", "biały"}},
};

// The name is passed as an argument and never becomes part of the format, so a percent sign in it
// prints as it is.
void Report(LayerOutcome outcome, const std::string& name)
{
    for (const OutcomeText& row : kOutcomeTexts)
        if (row.outcome == outcome)
            zcutPrintf(Localised(row.text), name.c_str());
}

// A text answer; none when the user cancelled. Enter gives an empty text.
std::optional<std::string> AskText(const char* prompt)
{
    // The 1 lets blanks into the answer, which layer names may contain; this is why lists are
    // separated by commas.
    char answer[512] = {};
    if (zcedGetString(1, prompt, answer) != RTNORM)
        return std::nullopt;
    return std::string(answer);
}

// Only the ends are cut. For " a b " the first kept position is 1 and the last is 3, so 3
// characters remain: "a b". A text of blanks and tabs alone gives an empty string.
std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The non-empty items of a comma list, without the blanks around them.
std::vector<std::string> Items(std::string_view list)
{
    std::vector<std::string> items;
    while (true) {
        // "Walls, ,Doors" gives Walls and Doors, since the blank item trims to nothing and is
        // dropped. At the last item find returns npos, and substr then takes the whole rest before
        // the function returns.
        const std::size_t comma = list.find(',');
        if (std::string item = Trimmed(list.substr(0, comma)); !item.empty())
            items.push_back(std::move(item));
        if (comma == std::string_view::npos)
            return items;
        list.remove_prefix(comma + 1);
    }
}

// The name as the drawing spells its layer, or as typed when the drawing has none.
std::string Spelt(const ZcDbDatabase& drawing, const std::string& name)
{
    // Both sides are case folded, so typing WALLS finds a layer stored as Walls, and messages then
    // show the stored spelling.
    const std::string folded = CaseFolded(name);
    for (const LayerState& layer : LayerStates(drawing))
        if (CaseFolded(layer.name) == folded)
            return layer.name;
    return name;
}

// The layers an item of a list names: a name, or with * or ? a pattern for the layers it
// matches (one that matches none is reported).
std::vector<std::string> NamedLayers(const ZcDbDatabase& drawing, const std::string& item, bool patterns)
{
    // Only * and ? turn an item into a pattern; an item with neither is taken as a literal name,
    // whatever else it contains. With patterns off, as for New, even those two stay in the name
    // and are left for the layer operation to judge.
    if (!patterns || item.find_first_of("*?") == std::string::npos)
        return {Spelt(drawing, item)};
    // The matches are collected in full before the caller changes a layer, so the changes do not
    // disturb the walk over the layer states.
    std::vector<std::string> names;
    for (const LayerState& layer : LayerStates(drawing))
        if (WildcardMatch(layer.name, item))
            names.push_back(layer.name);
    if (names.empty())
        zcutPrintf(Localised(kNoMatch), item.c_str());
    return names;
}

using LayerChange = std::function<LayerOutcome(ZcDbDatabase&, const std::string&)>;

// Asks for layers and applies the change to each, reporting what did not simply succeed; Enter
// names the layer whenEnter when one is given. False when the user cancelled.
bool ChangeLayers(ZcDbDatabase& drawing, const char* prompt, const LayerChange& change, bool patterns = true,
                  const std::string& whenEnter = {})
{
    const std::optional<std::string> answer = AskText(prompt);
    if (!answer)
        return false;
    // Enter names one layer, whatever its name holds.
    if (answer->empty() && !whenEnter.empty())
        Report(change(drawing, whenEnter), whenEnter);
    // After Enter the answer is empty, so Items yields nothing and these loops do not run. A layer
    // named by two items, as in "W*,Walls", is changed and reported twice.
    for (const std::string& item : Items(*answer))
        for (const std::string& name : NamedLayers(drawing, item, patterns))
            Report(change(drawing, name), name);
    // A refused change still counts as done here; only cancelling makes the caller leave the
    // command.
    return true;
}

// A true colour is written as its three components, such as 255,0,0. A palette colour is written
// as its number, with the name added when kColorNames has one: 1 becomes "1 (red)" in English,
// while 30 stays "30".
std::string ColorText(const ZcCmColor& color)
{
    if (color.isByColor())
        return std::to_string(color.red()) + "," + std::to_string(color.green()) + "," + std::to_string(color.blue());
    std::string text = std::to_string(color.colorIndex());
    for (const ColorName& name : kColorNames)
        if (name.index == color.colorIndex())
            text += std::string(" (") + Localised(name.name) + ")";
    return text;
}

bool ListLayers(ZcDbDatabase& drawing)
{
    const std::optional<std::string> answer = AskText(Localised(kListPrompt));
    if (!answer)
        return false;
    // The whole answer is matched as one text instead of being split by Items, so each layer is
    // printed at most once.
    const std::string patterns = answer->empty() ? "*" : *answer;
    for (const LayerState& layer : LayerStates(drawing))
        if (WildcardMatch(layer.name, patterns))
            zcutPrintf(Localised(kLayerLine), layer.name.c_str(), Localised(layer.on ? kOn : kOff),
                       Localised(layer.frozen ? kFrozen : kThawed), Localised(layer.locked ? kLocked : kUnlocked),
                       ColorText(layer.color).c_str(), layer.current ? Localised(kCurrent) : "");
    return true;
}

// Make and Set take one name: the whole answer.
bool OneLayer(ZcDbDatabase& drawing, const char* prompt, const LayerChange& change)
{
    const std::optional<std::string> answer = AskText(prompt);
    if (!answer)
        return false;
    // A blank answer changes nothing and still returns true, which leads back to the option
    // prompt. An existing layer is passed on in its stored spelling, a new one as typed.
    if (const std::string name = Trimmed(*answer); !name.empty()) {
        const std::string spelt = Spelt(drawing, name);
        Report(change(drawing, spelt), spelt);
    }
    return true;
}

// A colour typed as its palette number or its name.
std::optional<int> ColorOf(const std::string& typed)
{
    int index = 0;
    // The number counts only when it uses up the whole text: "30" gives 30, while "30x" stops
    // early and is tried as a name. "0" and "300" are numbers out of range and give none at once.
    // Digits too large for an int set an error and fail as a name.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), index);
    if (error == std::errc() && end == typed.data() + typed.size())
        return index >= 1 && index <= 255 ? std::optional(index) : std::nullopt;
    const std::string folded = CaseFolded(typed);
    // Both languages are accepted whichever one the prompts use.
    for (const ColorName& name : kColorNames)
        if (folded == CaseFolded(name.name.english) || folded == CaseFolded(name.name.polish))
            return name.index;
    return std::nullopt;
}

// Asks for a colour until one is given; none when the user cancelled or pressed Enter.
std::optional<int> AskColor(bool& cancelled)
{
    while (true) {
        const std::optional<std::string> answer = AskText(Localised(kColorPrompt));
        // Cancelling and Enter both return no colour, so this flag is what tells them apart; it is
        // set on every turn, before any return.
        cancelled = !answer;
        const std::string typed = answer ? Trimmed(*answer) : std::string();
        if (typed.empty())
            return std::nullopt;
        if (const std::optional<int> color = ColorOf(typed))
            return color;
        zcutPrintf(Localised(kBadColor), typed.c_str());
    }
}

bool ColorLayers(ZcDbDatabase& drawing)
{
    bool cancelled = false;
    const std::optional<int> color = AskColor(cancelled);
    // Enter returns true and goes back to the options, while a cancelled question returns false
    // and ends the command.
    if (!color)
        return !cancelled;
    // Read once, so the layer shown in the prompt is the same one that Enter will change.
    const std::string current = drawing.clayer().str();
    const std::string prompt = Localised(kColorLayersPrompt, {std::to_string(*color), current});
    const int index = *color;
    // SetLayerColor takes a colour besides the drawing and the name, so the lambda carries the
    // index to fit the shape of LayerChange.
    return ChangeLayers(
        drawing, prompt.c_str(), [index](ZcDbDatabase& d, const std::string& name) { return SetLayerColor(d, name, index); },
        true, current);
}

// The function is held as a plain pointer, so a row can take a named function or a lambda without
// captures, and the table can stay constexpr.
struct Option {
    CommandText keyword;
    bool (*run)(ZcDbDatabase&);  // false when the user cancelled
};

// ON, OFF, Freeze, Thaw, LOck and Unlock: one state of the layers named.
template <LayerOutcome (*kSetState)(ZcDbDatabase&, const std::string&, bool), bool kState, const CommandText& kPrompt>
bool ChangeState(ZcDbDatabase& drawing)
{
    // The operation, the state and the prompt are template arguments, which makes each combination
    // an ordinary function that fits Option::run. For Freeze this calls SetLayerFrozen with true
    // for each layer named.
    return ChangeLayers(drawing, Localised(kPrompt),
                        [](ZcDbDatabase& d, const std::string& name) { return kSetState(d, name, kState); });
}

// The order here is the order of the keyword list. Keywords must be distinct in each language and
// hold no blanks, since KeywordList separates them with blanks and LayerCommand picks a row by its
// keyword. New turns patterns off because its names are meant for layers that do not exist yet.
constexpr Option kOptions[] = {
    {{"?", "?"}, ListLayers},
    {{"Make", "Utwórz"}, [](ZcDbDatabase& d) { return OneLayer(d, Localised(kMakePrompt), MakeLayer); }},
    {{"Set", "Ustal"}, [](ZcDbDatabase& d) { return OneLayer(d, Localised(kSetPrompt), SetCurrentLayer); }},
    {{"New", "Nowa"}, [](ZcDbDatabase& d) { return ChangeLayers(d, Localised(kNewPrompt), NewLayer, false); }},
    {{"ON", "Włącz"}, ChangeState<SetLayerOn, true, kOnPrompt>},
    {{"OFF", "Wyłącz"}, ChangeState<SetLayerOn, false, kOffPrompt>},
    {{"Color", "Kolor"}, ColorLayers},
    {{"Freeze", "Zamroź"}, ChangeState<SetLayerFrozen, true, kFreezePrompt>},
    {{"Thaw", "Rozmroź"}, ChangeState<SetLayerFrozen, false, kThawPrompt>},
    {{"LOck", "Blokuj"}, ChangeState<SetLayerLocked, true, kLockPrompt>},
    {{"Unlock", "Odblokuj"}, ChangeState<SetLayerLocked, false, kUnlockPrompt>},
};

std::string KeywordList()
{
    // Gives "? Make Set New" and so on in the language in use, the form zcedInitGet expects.
    std::string list;
    for (const Option& option : kOptions)
        list += (list.empty() ? "" : " ") + std::string(Localised(option.keyword));
    return list;
}

}  // namespace

void LayerCommand()
{
    ZcDbDatabase* drawing = zcdbWorkingDatabase();
    if (!drawing)
        return;
    const std::string keywords = KeywordList();
    while (true) {
        // The keywords apply to the next input call only, and the options ask questions of their
        // own, so they are set again before each prompt.
        zcedInitGet(0, keywords.c_str());
        char chosen[512] = {};
        // Enter and cancel both return something other than RTNORM, so either one ends the
        // command.
        if (zcedGetKword(Localised(kOption), chosen) != RTNORM)
            return;
        // An abbreviation comes back as the full keyword, so comparing whole texts is enough. The
        // option runs only when its keyword matches, and a false result leaves the command.
        for (const Option& option : kOptions)
            if (chosen == std::string(Localised(option.keyword)) && !option.run(*drawing))
                return;
    }
}
