/*
 * Looks up resources by id through a chain of tables that registered modules add on construction
 * and remove on destruction. The look-ups share one search from the newest table back, so a later
 * module hides an earlier one's entry with the same id.
 */
#include "platform/sys/resources.h"

#include <algorithm>
#include <vector>

namespace {

// Newest module last; searched from the back.
std::vector<const ResourceTable*>& Chain()
{
    static std::vector<const ResourceTable*> chain;
    return chain;
}

// `member` picks which map of each table to search. The result points into that table, so it must
// not be used after the table is gone.
template <typename Value>
const Value* Find(std::map<int, Value> ResourceTable::*member, int id)
{
    const auto& chain = Chain();
    for (auto table = chain.rbegin(); table != chain.rend(); ++table) {
        const auto& entries = (*table)->*member;
        if (const auto found = entries.find(id); found != entries.end())
            return &found->second;
    }
    return nullptr;
}

}  // namespace

ZcResourceModule::ZcResourceModule(const ResourceTable& table) : table_(table)
{
    Chain().push_back(&table_);
}

ZcResourceModule::~ZcResourceModule()
{
    auto& chain = Chain();
    // Removes by address, so modules may go in a different order than they came.
    chain.erase(std::remove(chain.begin(), chain.end(), &table_), chain.end());
}

std::string LoadResourceString(int id)
{
    const std::string* text = Find(&ResourceTable::strings, id);
    return text ? *text : std::string();
}

const DialogTemplate* FindDialogTemplate(int id)
{
    return Find(&ResourceTable::dialogs, id);
}

const ImageResource* FindIcon(int id)
{
    return Find(&ResourceTable::icons, id);
}

const ImageResource* FindBitmap(int id)
{
    return Find(&ResourceTable::bitmaps, id);
}

std::string LoadedLanguage()
{
    const auto& chain = Chain();
    return chain.empty() ? "en" : chain.back()->language;
}
