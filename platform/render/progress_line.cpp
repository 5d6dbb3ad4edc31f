/*
 * Prints a percentage over itself on one line, held back by a call counter and two time limits.
 */
#include "platform/render/progress_line.h"

namespace {
constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kRefresh = std::chrono::milliseconds(200);
// Reading the clock for every entity would cost more than drawing a line.
constexpr unsigned kClockEvery = 256;
}  // namespace

ProgressLine::ProgressLine(std::ostream* out, std::string what) : out_(out), what_(std::move(what))
{
}

ProgressLine::~ProgressLine()
{
    if (shown_) *out_ << '\n' << std::flush;
}

void ProgressLine::update(std::size_t done, std::size_t total)
{
    // A null stream turns progress off. The last call, done == total, does not wait for the
    // counter.
    if (!out_ || (++checks_ % kClockEvery != 0 && done != total)) return;
    const auto now = Clock::now();
    if (now - start_ < kQuietTime || now - lastShown_ < kRefresh) return;
    lastShown_ = now;
    shown_ = true;
    // An empty job counts as finished, which also avoids dividing by zero.
    const std::size_t percent = total ? done * 100 / total : 100;
    *out_ << '\r' << what_ << ": " << percent << '%' << std::flush;
}
