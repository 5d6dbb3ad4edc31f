#include "platform/dxf/tag_reader.h"

#include <charconv>
#include <cmath>

std::string_view DxfTagReader::nextLine()
{
    const std::size_t end = text_.find('\n', pos_);
    std::string_view line = text_.substr(pos_, end == std::string_view::npos ? text_.size() - pos_
                                                                            : end - pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++line_;
    return line;
}

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string shown(std::string_view value)
{
    return "'" + std::string(value.substr(0, 40)) + (value.size() > 40 ? "…'" : "'");
}

}  // namespace

void DxfTagReader::fail(int line, const std::string& message) const
{
    throw DxfReadError{{file_, line, message}};
}

bool DxfTagReader::scan(DxfTag& tag)
{
    while (pos_ < text_.size()) {
        const std::string_view codeText = trimmed(nextLine());
        if (codeText.empty() && pos_ >= text_.size())
            return false;
        tag.line = line_;
        int code = 0;
        const auto [ptr, ec] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        if (ec != std::errc() || ptr != codeText.data() + codeText.size())
            fail(line_, "expected a group code (an integer), found " + shown(codeText));
        if (pos_ >= text_.size())
            fail(line_, "the file ends after group code " + std::to_string(code) +
                            ", expected its value");
        tag.code = code;
        tag.value = nextLine();
        return true;
    }
    return false;
}

bool DxfTagReader::next(DxfTag& tag)
{
    if (hasPeeked_) {
        hasPeeked_ = false;
        tag = peeked_;
        return true;
    }
    return scan(tag);
}

const DxfTag* DxfTagReader::peek()
{
    if (!hasPeeked_)
        hasPeeked_ = scan(peeked_);
    return hasPeeked_ ? &peeked_ : nullptr;
}

double parseDxfDouble(const DxfTagReader& reader, const DxfTag& tag)
{
    const std::string_view v = trimmed(tag.value);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(value))
        reader.fail(tag.line + 1, "expected a real number for group " + std::to_string(tag.code) +
                                      ", found " + shown(tag.value));
    return value;
}

long long parseDxfInteger(const DxfTagReader& reader, const DxfTag& tag)
{
    const std::string_view v = trimmed(tag.value);
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec == std::errc() && ptr == v.data() + v.size())
        return value;
    // Some writers put reals where integers belong ("1.0").
    double real = 0.0;
    const auto [rptr, rec] = std::from_chars(v.data(), v.data() + v.size(), real);
    if (rec == std::errc() && rptr == v.data() + v.size() && std::isfinite(real) &&
        real == std::trunc(real))
        return static_cast<long long>(real);
    reader.fail(tag.line + 1, "expected an integer for group " + std::to_string(tag.code) +
                                  ", found " + shown(tag.value));
}
