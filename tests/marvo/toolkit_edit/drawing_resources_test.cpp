/*
 * Checks the toolkit calls that put shared drawing resources in place: linetypes loaded from the
 * installation, solid hatches, groups and the draw order. Each test makes its own PlugInSession
 * first, because the helpers and most toolkit calls take no database and work on the session's
 * drawing. What a call creates is then read back from that drawing and compared. An object handed
 * out as a raw pointer is closed by hand, while a ZcDbObjectPointer closes its object at the end
 * of its scope.
 */
#include <gtest/gtest.h>

#include "marvo/frame/registry_reader.h"
#include "marvo/toolkit/draw_order.h"
#include "marvo/toolkit/groups.h"
#include "marvo/toolkit/linetypes.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/solid_hatch.h"
#include "platform/db/block_table.h"
#include "platform/db/dictionary.h"
#include "platform/db/linetype_table.h"
#include "platform/db/mtext.h"
#include "platform/db/sortents_table.h"
#include "tests/marvo/settings/plug_in_session.h"
#include "tests/marvo/settings/registry_file.h"

namespace {

const std::string kInstall = std::string(MARVO_SOURCE_DIR) + "/install";

// An empty result has two meanings: the table has no linetype of that name, or the linetype is
// there without dashes. A caller has to know from its own setup which one applies.
std::vector<double> Dashes(const ZcDbDatabase& database, const std::string& name)
{
    const ZcDbObjectPointer<ZcDbLinetypeTable> table(database.linetypeTableId(), ZcDb::kForRead);
    ZcDbLinetypeTableRecord* linetype = nullptr;
    if (table->getAt(name, linetype, ZcDb::kForRead) != Zcad::eOk)
        return {};
    std::vector<double> dashes;
    for (const auto& dash : linetype->dashes())
        dashes.push_back(dash.length);
    // The table's pointer closes only the table; the record that getAt opened needs its own close.
    linetype->close();
    return dashes;
}

TEST(EnsureLinetype, LoadsAMissingLinetypeFromTheInstalledFile)
{
    PlugInSession session;
    const TestRegistry registry = TestRegistry::Installed(kInstall);
    EnsureLinetype("P-1A");
    EXPECT_EQ(Dashes(session.database, "P-1A"), (std::vector<double>{4, -8}));
    EnsureLinetype("P-25");
    // A positive length is a dash, a negative one a gap and 0 a dot, so P-25 reads as dash, gap,
    // dot, gap.
    EXPECT_EQ(Dashes(session.database, "P-25"), (std::vector<double>{0.5, -0.25, 0, -0.25}));
}

TEST(EnsureLinetype, KeepsAnExistingLinetypeAndIgnoresANameTheFileLacks)
{
    PlugInSession session;
    const TestRegistry registry = TestRegistry::Installed(kInstall);
    {
        // The inner scope closes the table, which is open for write here, before EnsureLinetype
        // needs it.
        ZcDbObjectPointer<ZcDbLinetypeTable> table(session.database.linetypeTableId(),
                                                   ZcDb::kForWrite);
        auto linetype = std::make_unique<ZcDbLinetypeTableRecord>();
        // The record gets a name but no dashes, so it differs from the file's P-1A with {4, -8}:
        // loading over it would show up as dashes.
        linetype->setName("P-1A");
        ASSERT_EQ(table->add(linetype.get()), Zcad::eOk);
        // After a successful add the database owns the record, so the unique_ptr must let go of
        // it. Had the add failed, the assertion would return first and the unique_ptr would still
        // free it.
        linetype.release()->close();
    }
    EnsureLinetype("P-1A");
    EXPECT_TRUE(Dashes(session.database, "P-1A").empty());
    EnsureLinetype("P-99");
    EXPECT_TRUE(Dashes(session.database, "P-99").empty());
    EXPECT_TRUE(session.messageBoxes.boxes.empty());
}

TEST(EnsureLinetype, AMissingInstallationFolderEndsTheCommand)
{
    PlugInSession session;
    const TestRegistry registry("");
    EXPECT_THROW(EnsureLinetype("P-1A"), RegistryReadFailed);
}

// The first corner is repeated at the end, so five points make the four sides. The squares share
// the corner (0, 0): Square(5) covers the lower left quarter of Square(10).
ZcDbObjectId Square(double size)
{
    return PolylineFromPoints({{0, 0}, {size, 0}, {size, size}, {0, size}, {0, 0}});
}

TEST(MakeSolidHatch, HasOneLoopOrAnIslandAsSecondLoop)
{
    PlugInSession session;
    const ZcDbObjectId outer = Square(10);
    const ZcDbObjectId inner = Square(5);
    const auto plain = MakeSolidHatch({outer}, {});
    EXPECT_EQ(plain->numLoops(), 1);
    // The loop type is a set of flags, so only the bit asked about is compared and others may be
    // set too.
    EXPECT_EQ(plain->loops()[0].type & ZcDbHatchLoop::kExternal, ZcDbHatchLoop::kExternal);
    EXPECT_EQ(plain->patternName(), "SOLID");
    EXPECT_EQ(plain->patternType(), ZcDbHatch::kPreDefined);
    EXPECT_TRUE(plain->associative());
    const auto island = MakeSolidHatch({outer}, {inner});
    ASSERT_EQ(island->numLoops(), 2);
    EXPECT_EQ(island->loops()[1].type & ZcDbHatchLoop::kDerived, ZcDbHatchLoop::kDerived);
}

TEST(CreateGroup, GivesTwoDistinctAnonymousGroups)
{
    PlugInSession session;
    const ZcDbObjectPointer<ZcDbGroup> first = CreateGroup("*");
    const ZcDbObjectPointer<ZcDbGroup> second = CreateGroup("*");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->name(), second->name());
    EXPECT_TRUE(first->isSelectable());
    EXPECT_EQ(first->append(Square(1)), Zcad::eOk);
    EXPECT_EQ(first->numEntities(), 1);
}

TEST(GroupAnonymously, GroupsWhatWasDrawnAndLeavesNoEmptyGroup)
{
    PlugInSession session;
    // An empty list must add nothing to the dictionary. The comparison at the end covers all its
    // groups, so a group made here would appear as an extra, empty entry.
    GroupAnonymously({});
    const ZcDbObjectId square = Square(1);
    GroupAnonymously({square});
    ZcDbDictionary* groups = nullptr;
    ASSERT_EQ(session.database.getGroupDictionary(groups, ZcDb::kForRead), Zcad::eOk);
    std::vector<std::vector<ZcDbObjectId>> members;
    for (auto entry = groups->newIterator(); !entry->done(); entry->next())
        members.push_back(ZcDbObjectPointer<ZcDbGroup>(entry->objectId(), ZcDb::kForRead)
                              ->allEntityIds());
    groups->close();
    EXPECT_EQ(members, std::vector<std::vector<ZcDbObjectId>>{{square}});
}

TEST(MoveToTop, DrawsATextAboveTheFillUnderIt)
{
    PlugInSession session;
    // The text goes in before the fill, so in order of creation the fill would cover it. Only
    // MoveToTop can bring it to the end of the order.
    auto text = CreateMText("E-17a", {2, 2, 0}, 1.0);
    ASSERT_TRUE(AppendToModelSpace(text.get()));
    // The id is taken before release(), which leaves the unique_ptr null.
    const ZcDbObjectId textId = text->objectId();
    text.release()->close();
    const ZcDbObjectId board = Square(10);
    auto fill = MakeSolidHatch({board}, {});
    ASSERT_TRUE(AppendToModelSpace(fill.get()));
    fill.release()->close();

    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(session.database.modelSpaceId(),
                                                       ZcDb::kForWrite);
    MoveToTop(*modelSpace.object(), textId);
    ZcDbSortentsTable* order = nullptr;
    ASSERT_EQ(modelSpace->getSortentsTable(order, ZcDb::kForRead), Zcad::eOk);
    std::vector<ZcDbObjectId> drawn;
    order->getFullDrawOrder(drawn);
    order->close();
    ASSERT_FALSE(drawn.empty());
    // The full draw order runs from bottom to top, so the last id is the one drawn over the
    // others.
    EXPECT_EQ(drawn.back(), textId);
}

}  // namespace
