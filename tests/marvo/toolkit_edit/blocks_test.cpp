/*
 * Exercises block definitions and the inserts made from them, including their attributes. Tests
 * that need a drawing open a PlugInSession first. DefineBlock then fills a block "D" with a line
 * and attribute definitions, InsertBlockWithAttributes places it, and the attributes are read back
 * through the ids the reference keeps. Handles to definitions live in short scopes or helpers, so
 * that a block is not still held when the next step opens it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/block_definitions.h"
#include "platform/db/attribute.h"
#include "platform/db/line.h"
#include "tests/marvo/settings/plug_in_session.h"

namespace {

// Makes a definition that no block owns yet, of height 1 and with the text "default". The tests
// compare against both values later.
std::unique_ptr<ZcDbAttributeDefinition> AttributeDefinition(const char* tag, ZcGePoint3d at,
                                                             bool constant = false)
{
    auto definition = std::make_unique<ZcDbAttributeDefinition>();
    definition->setTag(tag);
    definition->setPosition(at);
    definition->setHeight(1.0);
    definition->setTextString("default");
    definition->setConstant(constant);
    definition->setLayer("0");
    return definition;
}

// A block "D" holding a line and the given attribute definitions.
void DefineBlock(std::vector<std::unique_ptr<ZcDbAttributeDefinition>> definitions)
{
    // The assertions here leave only this helper, not the test, so callers check the inserted
    // reference themselves.
    BlockDefinition block = GetOrCreateBlockDefinition("D", ZcDb::kForWrite);
    ASSERT_TRUE(block);
    auto line = std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(5, 0, 0));
    ASSERT_EQ(block->appendZcDbEntity(line.get()), Zcad::eOk);
    // After the append the drawing owns the line, so the unique_ptr gives it up and it is closed.
    // The definitions below go the same way.
    line.release()->close();
    for (auto& definition : definitions) {
        ASSERT_EQ(block->appendZcDbEntity(definition.get()), Zcad::eOk);
        definition.release()->close();
    }
}

// Puts all definitions at the origin, for tests that care only about tags and texts. A tag may
// appear more than once.
std::vector<std::unique_ptr<ZcDbAttributeDefinition>> Definitions(
    std::initializer_list<const char*> tags)
{
    std::vector<std::unique_ptr<ZcDbAttributeDefinition>> definitions;
    for (const char* tag : tags)
        definitions.push_back(AttributeDefinition(tag, {0, 0, 0}));
    return definitions;
}

// Gives the texts in the order of the reference's attribute ids, which lets a test compare them
// with the order of the definitions.
std::vector<std::string> AttributeTexts(const ZcDbBlockReference& reference)
{
    std::vector<std::string> texts;
    for (const ZcDbObjectId id : reference.attributeIds())
        texts.push_back(ZcDbObjectPointer<ZcDbAttribute>(id, ZcDb::kForRead)->textString());
    return texts;
}

TEST(GetOrCreateBlockDefinition, CreatesTheDefinitionOnce)
{
    PlugInSession session;
    ZcDbObjectId first, second;
    {
        // The inner scope ends the write access before the same block is asked for again.
        const BlockDefinition block = GetOrCreateBlockDefinition("Slupek1", ZcDb::kForWrite);
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->isWriteEnabled());
        EXPECT_EQ(block->origin(), ZcGePoint3d(0, 0, 0));
        first = block->objectId();
    }
    {
        // The name differs only in case and must lead to the same definition, now open just for
        // reading.
        const BlockDefinition block = GetOrCreateBlockDefinition("SLUPEK1", ZcDb::kForRead);
        ASSERT_TRUE(block);
        EXPECT_FALSE(block->isWriteEnabled());
        second = block->objectId();
    }
    EXPECT_EQ(first, second);
    EXPECT_FALSE(FindBlockDefinition("Slupek2", ZcDb::kForRead));
}

TEST(CreateAnonymousBlock, GivesEachBlockItsOwnName)
{
    PlugInSession session;
    // Both blocks are held at once, so their names and state can be compared directly.
    const BlockDefinition first = CreateAnonymousBlock();
    const BlockDefinition second = CreateAnonymousBlock();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->getName().starts_with("*U"));
    EXPECT_NE(first->getName(), second->getName());
    EXPECT_TRUE(first->isAnonymous());
}

TEST(InsertBlockWithAttributes, PlacesAttributesByScaleRotationAndPosition)
{
    PlugInSession session;
    std::vector<std::unique_ptr<ZcDbAttributeDefinition>> definitions;
    definitions.push_back(AttributeDefinition("Symbol", {10, 0, 0}));
    // A constant definition keeps its text in the block, so it gets no attribute and the reference
    // has one, not two.
    definitions.push_back(AttributeDefinition("Fixed", {0, 0, 0}, true));
    DefineBlock(std::move(definitions));

    const BlockReference reference = InsertBlockWithAttributes(
        "D", {100, 50, 0}, ZcGeScale3d(2.0), std::numbers::pi / 2);
    ASSERT_TRUE(reference);
    EXPECT_EQ(GetBlockName(*reference.object()), "D");
    ASSERT_EQ(reference->attributeIds().size(), 1u);
    const ZcDbObjectPointer<ZcDbAttribute> attribute(reference->attributeIds()[0], ZcDb::kForRead);
    // The definition sits at (10, 0). Scaling by 2 gives (20, 0), the quarter turn gives (0, 20),
    // and the insertion point (100, 50) brings it to (100, 70). The height grows from 1 to 2 in
    // the same way.
    EXPECT_NEAR(attribute->position().x, 100.0, 1e-9);
    EXPECT_NEAR(attribute->position().y, 70.0, 1e-9);
    EXPECT_DOUBLE_EQ(attribute->height(), 2.0);
    EXPECT_EQ(attribute->tag(), "Symbol");
    EXPECT_EQ(attribute->textString(), "default");
}

TEST(InsertBlockWithAttributes, GivesNothingForAMissingBlock)
{
    PlugInSession session;
    // No block of that name was defined, so the result must test as false.
    EXPECT_FALSE(InsertBlockWithAttributes("None", {0, 0, 0}, ZcGeScale3d(1.0), 0.0));
}

TEST(SetAttributeByTag, ChangesEveryAttributeWithExactlyThatTag)
{
    PlugInSession session;
    DefineBlock(Definitions({"Destination", "Length", "Destination"}));
    const BlockReference reference =
        InsertBlockWithAttributes("D", {0, 0, 0}, ZcGeScale3d(1.0), 0.0);
    ASSERT_TRUE(reference);
    // The tag differs in its first letter's case, so nothing changes. The exact spelling below
    // changes the first and third attributes and leaves "Length" alone.
    SetAttributeByTag(*reference.object(), "destination", "Exis.");
    EXPECT_EQ(AttributeTexts(*reference.object()),
              (std::vector<std::string>{"default", "default", "default"}));
    SetAttributeByTag(*reference.object(), "Destination", "Exis.");
    EXPECT_EQ(AttributeTexts(*reference.object()),
              (std::vector<std::string>{"Exis.", "default", "Exis."}));
}

TEST(AsAttributeDefinition, TellsAttributeDefinitionsFromOtherEntities)
{
    const auto definition = AttributeDefinition("T", {0, 0, 0});
    const ZcDbLine line;
    // The same pointer comes back, not a copy, so there is nothing extra to free. Another kind of
    // entity gives null.
    EXPECT_EQ(AsAttributeDefinition(definition.get()), definition.get());
    EXPECT_EQ(AsAttributeDefinition(&line), nullptr);
}

}  // namespace
