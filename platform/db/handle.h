#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A database-wide object handle: 64 bits, written as upper-case hex without leading zeros.
class ZcDbHandle {
public:
    constexpr ZcDbHandle() = default;
    constexpr explicit ZcDbHandle(std::uint64_t value) : value_(value) {}

    // Parses hex text ("1F"); nothing for empty or non-hex text.
    static std::optional<ZcDbHandle> fromText(std::string_view hex);

    constexpr std::uint64_t value() const { return value_; }
    constexpr bool isNull() const { return value_ == 0; }
    std::string text() const;
    // Writes the hex text into buf (at least 17 chars) and returns its length.
    int toChars(char* buf) const;

    constexpr auto operator<=>(const ZcDbHandle&) const = default;

private:
    std::uint64_t value_ = 0;
};
