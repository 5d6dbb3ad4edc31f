#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/command_stack.h"
#include "platform/script/script_runner.h"

// A drawing and one command, TEST, whose body each test sets; scripts run against both.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Body() = [] {};
        zcedRegCmds()->addCommand("EDTEST", "TEST", "TEST", 1, [] { Body()(); });
    }
    void TearDown() override { zcedRegCmds()->removeGroup("EDTEST"); }

    static std::function<void()>& Body()
    {
        static std::function<void()> body;
        return body;
    }

    ScriptRun Run(const std::string& script) { return RunScript(db, script); }

    // Appends to a block (model space by default) and closes the entity.
    ZcDbObjectId Add(ZcDbEntity* entity, const char* layer = "0", ZcDbObjectId blockId = {})
    {
        ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId.isNull() ? db.modelSpaceId() : blockId,
                                                      ZcDb::kForWrite);
        entity->setLayer(layer);
        ZcDbObjectId id;
        EXPECT_EQ(block->appendZcDbEntity(id, entity), Zcad::eOk);
        entity->close();
        return id;
    }

    ZcDbObjectId AddLine(ZcGePoint3d a, ZcGePoint3d b, const char* layer = "0")
    {
        return Add(new ZcDbLine(a, b), layer);
    }

    ZcDbObjectId AddCircle(ZcGePoint3d centre, double radius)
    {
        return Add(new ZcDbCircle(centre, ZcGeVector3d(0, 0, 1), radius));
    }

    // A reference to a block "MARK" holding a unit square's diagonal.
    ZcDbObjectId AddMark(ZcGePoint3d position);

    ZcDbDatabase db;
};
