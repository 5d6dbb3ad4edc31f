/*
 * Adds to a scripted dialog session the installation's registry settings and a set of read-only
 * queries on what the commands left in the drawing. A test runs its commands first and then asks
 * for entities by type, block contents, groups or printed messages. Each query opens what it needs
 * for read and closes it before returning, so queries can be made in any order and between
 * commands.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/object_pointer.h"
#include "tests/marvo/settings/registry_file.h"
#include "tests/marvo/ui/occurrences.h"
#include "tests/marvo/ui/dialog_session.h"

// A dialog session with the source tree's installation folder and questions about what the
// commands drew.
template <class Driver>
class PlanSession : public DialogSession<Driver> {
public:
    using DialogSession<Driver>::DialogSession;
    using DialogSession<Driver>::database;

    // Opening an entity as a type it does not have gives an empty pointer, so the open itself
    // serves as the filter. The ids keep their order in model space.
    template <class T>
    std::vector<ZcDbObjectId> ModelSpaceOf() const
    {
        std::vector<ZcDbObjectId> found;
        for (const ZcDbObjectId id : this->ModelSpace()) {
            if (const ZcDbObjectPointer<T> entity(id, ZcDb::kForRead); entity)
                found.push_back(id);
        }
        return found;
    }

    // The block definition's entities; none when the drawing has no such block.
    std::vector<ZcDbObjectId> BlockContent(const std::string& name) const
    {
        ZcDbBlockTable* table = nullptr;
        database.getBlockTable(table, ZcDb::kForRead);
        ZcDbObjectId id;
        // The status is not needed: for an unknown name the id stays null, the open below gives an
        // empty pointer and the result is an empty list.
        table->getAt(name, id);
        table->close();
        const ZcDbObjectPointer<ZcDbBlockTableRecord> block(id, ZcDb::kForRead);
        return block ? block->entityIds() : std::vector<ZcDbObjectId>{};
    }

    bool HasBlock(const std::string& name) const
    {
        ZcDbBlockTable* table = nullptr;
        database.getBlockTable(table, ZcDb::kForRead);
        const bool has = table->has(name);
        // The table was opened through a raw pointer, so it is closed by hand, after the answer
        // has been stored.
        table->close();
        return has;
    }

    // The names of the drawing's blocks as they are spelt.
    std::vector<std::string> BlockNames() const
    {
        std::vector<std::string> names;
        ZcDbBlockTable* table = nullptr;
        database.getBlockTable(table, ZcDb::kForRead);
        for (const ZcDbObjectId id : table->recordIds()) {
            if (const ZcDbObjectPointer<ZcDbBlockTableRecord> block(id, ZcDb::kForRead); block)
                names.push_back(block->getName());
        }
        table->close();
        return names;
    }

    // The id must belong to a block reference, as the opened object is used without a test.
    std::string BlockNameOf(ZcDbObjectId referenceId) const
    {
        const ZcDbObjectPointer<ZcDbBlockReference> reference(referenceId, ZcDb::kForRead);
        const ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference->blockTableRecord(),
                                                            ZcDb::kForRead);
        return block->getName();
    }

    // How often the text was printed.
    int Printed(const std::string& text) const { return Occurrences(this->transcript.Text(), text); }

    // Gives one inner list for each group, in the dictionary's order, and an empty result when
    // there is no group dictionary. A group without members still counts, as an empty inner list.
    std::vector<std::vector<ZcDbObjectId>> Groups() const
    {
        std::vector<std::vector<ZcDbObjectId>> groups;
        ZcDbDictionary* dictionary = nullptr;
        if (database.getGroupDictionary(dictionary, ZcDb::kForRead) != Zcad::eOk)
            return groups;
        for (auto entry = dictionary->newIterator(); !entry->done(); entry->next()) {
            if (const ZcDbObjectPointer<ZcDbGroup> group(entry->objectId(), ZcDb::kForRead); group)
                groups.push_back(group->allEntityIds());
        }
        dictionary->close();
        return groups;
    }

private:
    // As a member of the derived class it is set up after the whole base session and taken down
    // before it, so it is in place for everything a test does with the finished session.
    const TestRegistry registry_ = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
};
