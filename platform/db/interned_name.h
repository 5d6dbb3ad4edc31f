#pragma once

#include <string>
#include <string_view>

// A symbol name (layer, linetype, text style) held once per process: entities refer to their
// layer and linetype by one pointer instead of a string each, and the reference stays valid when
// an entity is copied into another drawing.
class InternedName {
public:
    InternedName() : text_(&emptyText()) {}
    explicit InternedName(std::string_view text);

    const std::string& str() const { return *text_; }
    const char* c_str() const { return text_->c_str(); }
    bool empty() const { return text_->empty(); }
    bool operator==(const InternedName& other) const { return text_ == other.text_; }

private:
    static const std::string& emptyText();
    const std::string* text_;
};
