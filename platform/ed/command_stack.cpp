/*
 * Keeps the registered commands in the order they were added and finds them by name, ignoring
 * case. Names must be unique only within a group, so two groups may register the same command, and
 * lookup then searches from the newest back.
 */
#include "platform/ed/command_stack.h"

#include <algorithm>
#include <strings.h>

namespace {

// A null name matches nothing, so lookups and removals given one simply find no command.
bool SameName(const std::string& a, const char* b) { return b && strcasecmp(a.c_str(), b) == 0; }

bool Empty(const char* text) { return !text || !*text; }

}  // namespace

Zcad::ErrorStatus ZcEdCommandStack::addCommand(const char* groupName, const char* globalName, const char* localName,
                                               int flags, ZcRxFunctionPtr function, void* /*uiContext*/,
                                               int /*functionCode*/, void* /*resourceHandle*/, ZcEdCommand** added)
{
    if (Empty(groupName) || Empty(globalName) || !function)
        return Zcad::eInvalidInput;
    // A missing local name becomes the global one, so the duplicate check and lookup have both
    // names to compare.
    const char* local = Empty(localName) ? globalName : localName;
    for (const auto& command : commands_) {
        if (!SameName(command->groupName, groupName))
            continue;
        // Either name is enough to refuse the command, but only inside its group: LINE in a second
        // group is accepted and hides the first until it is removed.
        if (SameName(command->globalName, globalName) || SameName(command->localName, local))
            return Zcad::eDuplicateKey;
    }
    // Each command has its own allocation, so pointers handed out stay valid while the list grows,
    // until that command is removed.
    commands_.push_back(std::make_unique<ZcEdCommand>(ZcEdCommand{groupName, globalName, local, flags, function}));
    if (added)
        *added = commands_.back().get();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcEdCommandStack::removeGroup(const char* groupName)
{
    const auto removed = std::erase_if(commands_, [&](const auto& c) { return SameName(c->groupName, groupName); });
    return removed ? Zcad::eOk : Zcad::eKeyNotFound;
}

Zcad::ErrorStatus ZcEdCommandStack::removeCmd(const char* groupName, const char* globalName)
{
    // Only the global name counts here; a local name that lookup would accept does not remove the
    // command.
    const auto removed = std::erase_if(commands_, [&](const auto& c) {
        return SameName(c->groupName, groupName) && SameName(c->globalName, globalName);
    });
    return removed ? Zcad::eOk : Zcad::eKeyNotFound;
}

const ZcEdCommand* ZcEdCommandStack::lookupCmd(const char* name) const
{
    // The command registered last wins, as a later group overrides an earlier one.
    const auto it = std::find_if(commands_.rbegin(), commands_.rend(), [&](const auto& c) {
        return SameName(c->globalName, name) || SameName(c->localName, name);
    });
    return it == commands_.rend() ? nullptr : it->get();
}

std::vector<const ZcEdCommand*> ZcEdCommandStack::commands() const
{
    // The list is a snapshot in order of registration and does not own the commands; removing one
    // leaves its pointer here dangling.
    std::vector<const ZcEdCommand*> result;
    for (const auto& command : commands_)
        result.push_back(command.get());
    return result;
}

ZcEdCommandStack* zcedRegCmds()
{
    // Created on the first call and shared by every caller, which must not delete it.
    static ZcEdCommandStack stack;
    return &stack;
}
