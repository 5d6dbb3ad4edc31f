/*
 * Turns the contents of a plan into a bill: rows with counts, lengths and areas, and a list of
 * findings. MakeBill feeds the descriptions and then the elements to one BillMaker, which works
 * out destination, section, code and variant and merges equal keys into one row. Amounts are whole
 * hundredths, so the sums carry no rounding error. finish moves the collected data out and
 * therefore comes last, once.
 */
#include "hosts/marvo/quantities/bill.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// The order of the destinations in the bill: the removed elements come last, on their own.
constexpr int kOtherRank = 3;
constexpr int kUnknownRank = 4;
// Indexed like DestinationTexts::names. Deleted gets 5 to sort after both kOtherRank and
// kUnknownRank.
constexpr int kDestinationRanks[] = {0, 1, 2, 5};  // Existing, Designed, Temporary, Deleted

constexpr double kLengthTolerance = 0.01;  // a description may round the length to the centimetre

struct Destination {
    int rank;
    std::string name;
};

class BillMaker {
public:
    BillMaker(const DrawingSettings& settings, const DestinationTexts& destinations)
        : settings_(settings), destinations_(destinations)
    {
    }

    void addDescription(const Description& d);
    void addElement(const Element& e, const PlanContents& plan);
    Bill finish();

private:
    Destination destinationOf(const std::string& attribute, const std::string& layer) const;
    Destination destinationOf(const Description& d) const;
    std::string codeOf(const Description& d) const;
    void add(const Destination& destination, Section section, const std::string& code,
             const std::string& variant, std::optional<Hundredths> length,
             std::optional<Hundredths> area);
    // The quantity of an attribute, or nullopt after listing the description as unreadable.
    std::optional<Hundredths> quantity(const Description& d, const std::string& tag,
                                       const std::string& code);
    void addHorizontal(const Description& d);
    void addInfoTable(const Element& e);
    void checkLength(const Description& d, const std::string& code, Hundredths length);

    // Held by reference, so the settings and texts must outlive the maker.
    const DrawingSettings& settings_;
    const DestinationTexts& destinations_;
    // The key is rank, destination name, section, code and variant; the map's order is thus the
    // bill's order and finish needs no sorting.
    std::map<std::tuple<int, std::string, Section, std::string, std::string>, BillRow> rows_;
    std::vector<BillFinding> findings_;
};

// The first four characters decide: descriptions carry "Desi.", "Desi" or "Deleted".
bool SameDestination(const std::string& written, const std::string& name)
{
    // Without a full stop, find gives npos and the whole text is the stem. "Desi." becomes "Desi"
    // and matches "Designed" in either case of letters; "Des" is too short to match.
    const std::string stem = written.substr(0, written.find('.'));
    return stem.size() >= std::min<size_t>(4, name.size()) &&
           strncasecmp(stem.c_str(), name.c_str(), 4) == 0;
}

Destination BillMaker::destinationOf(const std::string& attribute, const std::string& layer) const
{
    if (!attribute.empty()) {
        for (size_t i = 0; i < destinations_.names.size(); ++i)
            if (SameDestination(attribute, destinations_.names[i]))
                return {kDestinationRanks[i], destinations_.names[i]};
        // A text that matches no known destination becomes a destination of its own, under the
        // name as written.
        return {kOtherRank, attribute};
    }
    // Without the attribute the layer tells, when it is the layer of one destination only.
    const std::string* layers[] = {&settings_.layerExisting, &settings_.layerDesigned,
                                   &settings_.layerTemporary, &settings_.layerDeleted};
    std::optional<size_t> found;
    for (size_t i = 0; i < 4; ++i) {
        if (strcasecmp(layers[i]->c_str(), layer.c_str()) != 0) continue;
        // A second match means two destinations share the layer. If Existing and Designed are both
        // set to layer "A", an element on "A" could be either, so it counts as unknown.
        if (found) return {kUnknownRank, destinations_.unknown};
        found = i;
    }
    if (!found) return {kUnknownRank, destinations_.unknown};
    return {kDestinationRanks[*found], destinations_.names[*found]};
}

Destination BillMaker::destinationOf(const Description& d) const
{
    switch (d.kind) {
    case DescriptionKind::kHorizontal: {
        std::string written = AttributeValue(d, settings_.tagLineDestination);
        // The line's own tag comes first; the sign tag is tried only when that one is empty, and
        // the layer after both.
        if (written.empty()) written = AttributeValue(d, settings_.tagSignDestination);
        return destinationOf(written, d.layer);
    }
    case DescriptionKind::kVertical:
        return destinationOf(AttributeValue(d, settings_.tagSignDestination), d.layer);
    case DescriptionKind::kSignal:
        break;
    }
    return destinationOf(AttributeValue(d, settings_.tagSignalDestination), d.layer);
}

std::string BillMaker::codeOf(const Description& d) const
{
    switch (d.kind) {
    case DescriptionKind::kHorizontal:
        return AttributeValue(d, settings_.tagLineSymbol);
    case DescriptionKind::kVertical:
        return AttributeValue(d, settings_.tagSignSymbol);
    case DescriptionKind::kSignal:
        break;
    }
    return AttributeValue(d, settings_.tagSignalName);
}

void BillMaker::add(const Destination& destination, Section section, const std::string& code,
                    const std::string& variant, std::optional<Hundredths> length,
                    std::optional<Hundredths> area)
{
    // The first use of a key creates an empty row. Later uses write the same four fields again,
    // which changes nothing because they are part of the key.
    BillRow& row = rows_[{destination.rank, destination.name, section, code, variant}];
    row.destination = destination.name;
    row.section = section;
    row.code = code;
    row.variant = variant;
    ++row.count;
    // An amount never given stays nullopt, which keeps "no length" distinct from a total of 0.
    if (length) row.length = row.length.value_or(0) + *length;
    if (area) row.area = row.area.value_or(0) + *area;
}

std::optional<Hundredths> BillMaker::quantity(const Description& d, const std::string& tag,
                                              const std::string& code)
{
    const std::string value = AttributeValue(d, tag);
    const auto parsed = ParseQuantity(value);
    // An empty value is listed as well, since ParseQuantity requires at least one digit.
    if (!parsed)
        findings_.push_back({Finding::kUnreadable, d.handle, code, tag + " \"" + value + "\""});
    return parsed;
}

void BillMaker::checkLength(const Description& d, const std::string& code, Hundredths length)
{
    // Without drawn lines there is nothing to compare the written length with.
    if (d.lineLengths.empty()) return;
    double drawn = 0.0;
    for (const double l : d.lineLengths) drawn += l;
    // The extra 1e-9 absorbs floating-point error, so a difference of exactly one centimetre
    // passes: 12.34 drawn against 12.33 written gives no finding.
    if (std::abs(drawn - length / 100.0) <= kLengthTolerance + 1e-9) return;
    findings_.push_back({Finding::kLengthDiffers, d.handle, code,
                         FormatQuantity(length) + " / " +
                             FormatQuantity(std::llround(drawn * 100.0))});
}

// Arrows leave the area per metre empty and write their length variant as the length.
void BillMaker::addHorizontal(const Description& d)
{
    const std::string code = codeOf(d);
    // Read before the branch because arrows and lines both need it, and an unreadable area is
    // listed in either case.
    const auto area = quantity(d, settings_.tagLineArea, code);
    if (AttributeValue(d, settings_.tagLineAreaPerMetre).empty()) {
        // An arrow with an unreadable area gets no row; the finding made by quantity stands in for
        // it.
        if (area)
            add(destinationOf(d), Section::kArrows, code, AttributeValue(d, settings_.tagLineLength),
                std::nullopt, area);
        return;
    }
    const auto length = quantity(d, settings_.tagLineLength, code);
    // Both values are parsed before this test, so two faulty ones give two findings. The
    // description then adds no row, not even a count.
    if (!length || !area) return;
    add(destinationOf(d), Section::kLines, code, {}, length, area);
    // A difference adds a finding only; the row keeps the length as written.
    checkLength(d, code, *length);
}

void BillMaker::addDescription(const Description& d)
{
    // The finding does not stop the count: the description still goes on to its row below.
    if (!d.hasElement) findings_.push_back({Finding::kWithoutElement, d.handle, codeOf(d), {}});
    switch (d.kind) {
    case DescriptionKind::kHorizontal:
        addHorizontal(d);
        break;
    case DescriptionKind::kVertical:
        add(destinationOf(d), Section::kBoards, codeOf(d),
            AttributeValue(d, settings_.tagSignSize), std::nullopt, std::nullopt);
        break;
    case DescriptionKind::kSignal:
        add(destinationOf(d), Section::kSignalHeads, codeOf(d),
            {}, std::nullopt, std::nullopt);
        break;
    }
}

// An information table has no description: its layer tells its destination.
void BillMaker::addInfoTable(const Element& e)
{
    // The size is the variant in the key, so tables that round to the same whole numbers share a
    // row: widths 1199.6 and 1200.4 both give 1200.
    const std::string size = std::to_string(std::lround(e.width)) + " × " +
                             std::to_string(std::lround(e.height));
    add(destinationOf(std::string(), e.layer), Section::kInfoTables, {}, size, std::nullopt,
        std::nullopt);
}

void BillMaker::addElement(const Element& e, const PlanContents& plan)
{
    // Leaves before the check for descriptions, so an information table is not reported for
    // lacking one.
    if (e.kind == ElementKind::kInfoTable) return addInfoTable(e);
    if (e.descriptions.empty())
        findings_.push_back({Finding::kWithoutDescription, e.handle, e.blockName, {}});
    // Elements of other kinds add no row here; signs, lines and signal heads are counted from
    // their descriptions, so counting the element too would double them.
    if (e.kind != ElementKind::kPost) return;
    // A post takes the destination of the board description grouped with it.
    const auto board = std::find_if(e.descriptions.begin(), e.descriptions.end(), [&](size_t i) {
        // An element's descriptions are indices into plan.descriptions, so the element and the
        // plan must belong together.
        return plan.descriptions[i].kind == DescriptionKind::kVertical;
    });
    // The first board description decides; a post without one falls back to its layer.
    add(board != e.descriptions.end() ? destinationOf(plan.descriptions[*board])
                                      : destinationOf(std::string(), e.layer),
        Section::kPosts, e.blockName, {}, std::nullopt, std::nullopt);
}

Bill BillMaker::finish()
{
    Bill bill;
    for (auto& [key, row] : rows_) bill.rows.push_back(std::move(row));
    bill.findings = std::move(findings_);
    return bill;
}

}  // namespace

std::optional<Hundredths> ParseQuantity(std::string_view text)
{
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Fifteen digits become at most seventeen after the multiplication by 100, which fits long
    // long. Both "12." and ".5" are refused, as is a sign.
    if (whole.empty() || whole.size() > 15 || decimals.size() > 2 || !digits(whole) ||
        !digits(decimals) || (point != std::string_view::npos && decimals.empty()))
        return std::nullopt;
    Hundredths value = 0;
    for (const char c : whole) value = value * 10 + (c - '0');
    value *= 100;
    // A single decimal counts as tenths: "12.5" gives 1200 + 50 = 1250, and "12.05" gives 1200 + 0
    // + 5 = 1205.
    if (!decimals.empty()) value += (decimals[0] - '0') * 10 + (decimals.size() > 1 ? decimals[1] - '0' : 0);
    return value;
}

std::string FormatQuantity(Hundredths value)
{
    // The sign is set apart because -50 / 100 is 0 and would lose it; -50 comes out as "-0.50".
    const Hundredths magnitude = value < 0 ? -value : value;
    std::string cents = std::to_string(magnitude % 100);
    // Pads the cents to two digits: 1205 leaves "5", which must read "12.05" and not "12.5".
    if (cents.size() < 2) cents.insert(0, "0");
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + cents;
}

bool Bill::hasUnreadable() const
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const BillFinding& f) { return f.kind == Finding::kUnreadable; });
}

Bill MakeBill(const PlanContents& plan, const DrawingSettings& settings,
              const DestinationTexts& destinations)
{
    BillMaker maker(settings, destinations);
    // Descriptions go first, so their findings precede those of the elements; the order of the
    // rows does not depend on it.
    for (const Description& d : plan.descriptions) maker.addDescription(d);
    for (const Element& e : plan.elements) maker.addElement(e, plan);
    return maker.finish();
}
