#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

// One line of progress on a terminal stream, shown only once the work has taken a second, then
// rewritten in place a few times a second, and ended with a newline.
class ProgressLine {
public:
    ProgressLine(std::ostream* out, std::string what);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void update(std::size_t done, std::size_t total);

private:
    using Clock = std::chrono::steady_clock;
    std::ostream* out_;
    std::string what_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastShown_{};
    bool shown_ = false;
    unsigned checks_ = 0;
};
