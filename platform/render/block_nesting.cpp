/*
 * Walks the blocks depth first from the model space, counting the entities a picture would draw,
 * and turns a cycle or too high a count into an error. drawn() sums a block's entities and asks
 * referenced() about each, which calls drawn() again for the block that entity shows. The count
 * kept for each finished block means its entities are read only once, however often it is
 * inserted.
 */
#include "platform/render/block_nesting.h"

#include <algorithm>
#include <unordered_map>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/object_pointer.h"
#include "platform/render/shown_block.h"

namespace {

// As deep as the walker goes into blocks within blocks.
constexpr int kMaxDepth = 32;

class NestingCheck {
public:
    explicit NestingCheck(std::uint64_t limit) : limit_(limit) {}

    // Entities drawn for one reference to the block, up to just over the limit.
    std::uint64_t drawn(ZcDbObjectId blockId, int depth)
    {
        if (!problem.empty() || depth > kMaxDepth)
            return 0;
        Visit& visit = visits_[blockId];
        // An open block is still being counted further up the recursion, so meeting it again
        // closes a cycle.
        if (visit.open) {
            problem = "block \"" + nameOf(blockId) + "\" inserts itself";
            return 0;
        }
        if (visit.done)
            return visit.count;
        visit.open = true;
        std::uint64_t count = 0;
        for (const ZcDbObjectId id : entitiesOf(blockId)) {
            // One for the entity itself plus what it shows. With a limit of 100, ten references to
            // a block of 20 would make 10 x 21 = 210, but the sum is held at 101: small, yet still
            // over the limit.
            count = std::min(count + 1 + referenced(id, depth), limit_ + 1);
            if (!problem.empty())
                break;
        }
        Visit& finished = visits_[blockId];
        finished = {false, true, count};
        return count;
    }

    std::string problem;

private:
    struct Visit {
        bool open = false, done = false;
        std::uint64_t count = 0;
    };

    std::uint64_t referenced(ZcDbObjectId entityId, int depth)
    {
        // The inner braces let go of the entity before the recursion goes on into its block.
        ZcDbObjectId blockId;
        {
            const ZcDbObjectPointer<ZcDbEntity> entity(entityId, ZcDb::kForRead);
            if (!entity)
                return 0;
            blockId = BlockShownBy(*entity.object());
        }
        return blockId.isNull() ? 0 : drawn(blockId, depth + 1);
    }

    static std::vector<ZcDbObjectId> entitiesOf(ZcDbObjectId blockId)
    {
        const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
        return block ? block->entityIds() : std::vector<ZcDbObjectId>{};
    }

    static std::string nameOf(ZcDbObjectId blockId)
    {
        const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
        return block ? block->getName() : std::string();
    }

    std::uint64_t limit_;
    std::unordered_map<ZcDbObjectId, Visit> visits_;
};

}  // namespace

Error BlockNestingProblem(const ZcDbDatabase& db, std::uint64_t limit)
{
    NestingCheck check(limit);
    const std::uint64_t drawn = check.drawn(db.modelSpaceId(), 0);
    if (!check.problem.empty())
        return Error(check.problem);
    if (drawn > limit)
        return Error("blocks are inserted within blocks so often that the picture would draw more than " +
                     std::to_string(limit) + " entities");
    return {};
}
