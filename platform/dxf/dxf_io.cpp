/*
 * Reads and writes DXF at the level of single groups, for the code that handles whole objects.
 * DxfIn takes groups from the tag reader, joins the parts of a point, and notes handle references
 * with their lines so that firstDangling can test them after the whole file is read. DxfOut turns
 * numbers, points and handles into text that passes through tag into one buffer, so flush has to
 * be called at the end for the rest. The first problem met in writing is kept in problem_ while
 * writing goes on, and the caller has to ask for it.
 */
#include "platform/dxf/dxf_io.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/dxf/codepage.h"
#include "platform/sys/printable_input.h"

bool DxfIn::nextIf(std::initializer_list<int> codes, DxfTag& tag)
{
    // Peeks first, so a group with another code stays in the reader for whoever asks next.
    const DxfTag* next = reader_.peek();
    if (!next)
        return false;
    for (int code : codes)
        if (next->code == code)
            return reader_.next(tag);
    return false;
}

void DxfIn::readTagsUntil(ZcDbTags& into, std::initializer_list<int> stopCodes)
{
    DxfTag t;
    while (const DxfTag* next = reader_.peek()) {
        if (next->code == 0 || next->code == 1001 ||
            std::find(stopCodes.begin(), stopCodes.end(), next->code) != stopCodes.end())
            break;
        reader_.next(t);
        // May consume more than t: a point's Y and Z go with its X and are not compared with the
        // stop codes.
        keepAsRead(t, into);
    }
}

namespace {

// The X groups of points, whose Y (code + 10) must follow (as other readers require).
bool isPointX(int code)
{
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) ||
           (code >= 210 && code <= 213) || (code >= 1010 && code <= 1013);
}

}  // namespace

void DxfIn::keepAsRead(const DxfTag& tag, const std::function<void(const DxfTag&)>& keep)
{
    // A point is kept or dropped as a whole. Code 11 needs 21 right after it and takes 31 too when
    // that follows; a bad value in one of them drops all three.
    std::vector<DxfTag> group{tag};
    DxfTag t;
    if (isPointX(tag.code)) {
        if (!nextIf({tag.code + 10}, t)) {
            reader_.warn(tag.line + 1, "expected a Y (group " + std::to_string(tag.code + 10) +
                                           ") after the X of group " + std::to_string(tag.code) + " " +
                                           QuotedInput(tag.value) + ": dropped");
            return;
        }
        group.push_back(t);
        if (nextIf({tag.code + 20}, t))
            group.push_back(t);
    }
    bool fits = true;
    for (const DxfTag& g : group) {
        // An empty answer means the value fits its code. The loop goes on after a misfit, so each
        // bad value gets its own warning.
        const std::string expected = dxfValueMisfit(g.code, g.value);
        if (expected.empty())
            continue;
        reader_.warn(g.line + 1, "expected " + expected + " for group " + std::to_string(g.code) +
                                     ", found " + QuotedInput(g.value) +
                                     (group.size() > 1 ? ": the point is dropped" : ": dropped"));
        fits = false;
    }
    if (fits)
        for (const DxfTag& g : group)
            keep(g);
}

void DxfIn::keepAsRead(const DxfTag& tag, ZcDbTags& into)
{
    keepAsRead(tag, [&into](const DxfTag& t) {
        into.push_back({static_cast<std::int16_t>(t.code), std::string(t.value)});
    });
}

ZcGePoint3d DxfIn::point(const DxfTag& x)
{
    // A missing Y or Z is accepted here and keeps the value the point starts with.
    ZcGePoint3d p;
    p.x = real(x);
    DxfTag t;
    if (nextIf({x.code + 10}, t))
        p.y = real(t);
    if (nextIf({x.code + 20}, t))
        p.z = real(t);
    return p;
}

ZcDbObjectId DxfIn::reference(const DxfTag& tag)
{
    const auto h = ZcDbHandle::fromText(tag.value);
    if (!h) {
        // A blank value, like the zero handle below, means no reference; other text that is no
        // handle ends the read.
        if (tag.value.find_first_not_of(' ') == std::string_view::npos)
            return {};
        reader_.fail(tag.line + 1, "expected a handle (hexadecimal) for group " +
                                       std::to_string(tag.code) + ", found " +
                                       QuotedInput(tag.value));
    }
    if (h->isNull())
        return {};
    // The object may come later in the file, so the id is only noted here with its line.
    const ZcDbObjectId id = db_.idForHandle(*h);
    references_.emplace_back(id, tag.line + 1);
    return id;
}

bool DxfIn::firstDangling(int& line, std::string& handle) const
{
    for (const auto& [id, refLine] : references_) {
        if (id.isValid())
            continue;
        line = refLine;
        handle = id.handle().text();
        return true;
    }
    return false;
}

void DxfOut::flush()
{
    stream_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

void DxfOut::tag(int code, std::string_view value)
{
    // A line break inside a value would end the value early and break every tag after it.
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        if (problem_.empty())
            problem_ = context_ + ": group " + std::to_string(code) + " holds a line break";
        std::string oneLine(value);
        std::ranges::replace_if(oneLine, [](char c) { return c == '\r' || c == '\n'; }, ' ');
        // The cleaned value holds no line break, so this second call goes straight on to write it.
        tag(code, oneLine);
        return;
    }
    // Tested before the group is added, so the buffer may pass kBufferSize by one group.
    if (buffer_.size() >= kBufferSize)
        flush();
    char buf[16];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, code);
    const std::size_t width = static_cast<std::size_t>(ptr - buf);
    // Short codes are padded to three characters: 0 is written as two spaces and 0, while 1001
    // stays as it is.
    if (width < 3)
        buffer_.append(3 - width, ' ');
    buffer_.append(buf, ptr);
    buffer_ += '\n';
    // Files before R2007 hold code-page text; a value of pure ASCII is the same in both forms and
    // is appended below unconverted.
    if (isR12() || version_ < ZcDbDwgVersion::kR2007) {
        bool ascii = true;
        for (char c : value)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (!ascii) {
            buffer_ += encodeLegacyText(value, codePage_);
            buffer_ += '\n';
            return;
        }
    }
    buffer_.append(value);
    buffer_ += '\n';
}

void DxfOut::real(int code, double value)
{
    if (!std::isfinite(value)) {
        if (problem_.empty())
            problem_ = context_ + ": group " + std::to_string(code) + " is not a finite number";
        value = 0.0;
    }
    char buf[32];
    // to_chars gives the shortest text that reads back as the same number: 2.0 comes out as "2"
    // and gets ".0" added, while 2.5 and 1e+30 pass as they are.
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string_view v(buf, static_cast<std::size_t>(ptr - buf));
    if (v.find_first_of(".e") == std::string_view::npos) {
        std::string withPoint(v);
        withPoint += ".0";
        tag(code, withPoint);
        return;
    }
    tag(code, v);
}

void DxfOut::integer(int code, long long value)
{
    char buf[24];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    tag(code, std::string_view(buf, static_cast<std::size_t>(ptr - buf)));
}

void DxfOut::point(int code, const ZcGePoint3d& p)
{
    real(code, p.x);
    real(code + 10, p.y);
    real(code + 20, p.z);
}

void DxfOut::point2d(int code, double x, double y)
{
    real(code, x);
    real(code + 10, y);
}

void DxfOut::handle(int code, ZcDbHandle h)
{
    char buf[17];
    tag(code, std::string_view(buf, static_cast<std::size_t>(h.toChars(buf))));
}
