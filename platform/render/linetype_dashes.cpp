#include "platform/render/linetype_dashes.h"

#include <algorithm>
#include <cmath>

StrokeDashes ToStrokeDashes(std::span<const double> pattern, double scale, double dotLength,
                            double minPeriod)
{
    // Lengths with their kind (negative for gaps), dots given their length.
    std::vector<double> elements;
    double period = 0.0;
    for (const double element : pattern) {
        const double length = element == 0 ? dotLength : std::abs(element) * scale;
        elements.push_back(element >= 0 ? length : -length);
        period += length;
    }
    const auto firstDash = std::ranges::find_if(elements, [](double e) { return e >= 0; });
    const bool anyGap = std::ranges::any_of(elements, [](double e) { return e < 0; });
    if (!anyGap || firstDash == elements.end() || !(period >= minPeriod) || !std::isfinite(period))
        return {};
    // cairo patterns start with a dash: a leading gap moves to the end, and the offset steps
    // over it so the path still starts with that gap.
    double leadingGap = 0.0;
    for (auto it = elements.begin(); it != firstDash; ++it) leadingGap -= *it;
    std::rotate(elements.begin(), firstDash, elements.end());
    StrokeDashes dashes;
    dashes.offset = leadingGap > 0 ? period - leadingGap : 0.0;
    bool lastOn = false;
    for (const double e : elements) {
        const bool on = e >= 0;
        if (!dashes.lengths.empty() && on == lastOn)
            dashes.lengths.back() += std::abs(e);
        else
            dashes.lengths.push_back(std::abs(e));
        lastOn = on;
    }
    // Ending with a dash: it runs on into the first one.
    if (dashes.lengths.size() % 2 == 1) {
        dashes.lengths.front() += dashes.lengths.back();
        dashes.offset += dashes.lengths.back();
        dashes.lengths.pop_back();
    }
    return dashes;
}
