/*
 * Maps equal texts to one address in a process-wide pool that is never erased from, so comparing
 * names is comparing pointers.
 */
#include "platform/db/interned_name.h"

#include <mutex>
#include <unordered_set>

namespace {

struct NamePool {
    std::mutex mutex;
    std::unordered_set<std::string> names;
};

NamePool& pool()
{
    static NamePool* instance = new NamePool;  // lives until exit: names may be used by statics
    return *instance;
}

}  // namespace

const std::string& InternedName::emptyText()
{
    static const std::string kEmpty;
    return kEmpty;
}

InternedName::InternedName(std::string_view text)
{
    // Empty text must share the default constructor's address, or two empty names would compare
    // unequal.
    if (text.empty()) {
        text_ = &emptyText();
        return;
    }
    NamePool& p = pool();
    const std::lock_guard lock(p.mutex);
    text_ = &*p.names.emplace(text).first;
}
