/*
 * Checks how the settings record of the working drawing is turned into DrawingSettings. Most tests
 * open a PlugInSession, which makes its own new database the working one, store a chain of typed
 * items there and read it back with ReadDrawingSettings, which takes no argument. The chain has no
 * names in it: an item's position decides its field, and its type must fit. Fields without a
 * usable item must come out with the defaults of the session's build.
 */
#include <gtest/gtest.h>

#include <limits>

#include "marvo/settings/drawing_settings.h"
#include "marvo/settings/named_dictionary.h"
#include "marvo/settings/settings_items.h"
#include "tests/marvo/settings/plug_in_session.h"
#include "tests/marvo/settings/settings_record.h"

namespace {

TEST(ReadDrawingSettings, GivesTheBuildsDefaultsAndLeavesAnEmptyDictionary)
{
    struct Case {
        bool polish;
        const char* descHorizontal;
        const char* tagSignDestination;
        const char* tagSignalLightSource;
    };
    for (const Case& c : {Case{false, "P_Description_Horizontal", "Destination", "Light_source"},
                          Case{true, "P_Opis_Poziome", "Stan", "Żródło_światła"}}) {
        // A new session for each case gives an untouched drawing and that build's strings, on
        // which the default texts depend.
        PlugInSession session(c.polish);
        const DrawingSettings settings = ReadDrawingSettings();
        EXPECT_EQ(settings.layerExisting, "0");
        EXPECT_EQ(settings.unitFactor, 0.001);
        EXPECT_TRUE(settings.groupElements);
        EXPECT_EQ(settings.spareInteger, 2);
        EXPECT_EQ(settings.descHorizontal, c.descHorizontal);
        EXPECT_EQ(settings.tagSignDestination, c.tagSignDestination);
        EXPECT_EQ(settings.tagSignalLightSource, c.tagSignalLightSource);

        const ZcDbObjectPointer<ZcDbDictionary> dictionary = GetNamedDictionary("V_Znaki");
        ASSERT_TRUE(dictionary);
        // Reading must not write the defaults into the drawing, so the dictionary is there but has
        // no entry.
        EXPECT_EQ(dictionary->numEntries(), 0);
    }
}

TEST(ReadDrawingSettings, WithoutAWorkingDrawingGivesTheDefaults)
{
    PlugInSession session;
    // The session's constructor has just set its own database, so it can be cleared only after
    // that.
    zcdbSetWorkingDatabase(nullptr);
    EXPECT_EQ(ReadDrawingSettings().tagLineAreaPerMetre, "Area_of_rm");
}

TEST(ReadDrawingSettings, TakesItemsByPositionAndKeepsDefaultsAfterTheChainEnds)
{
    PlugInSession session;
    StoreSettings(session.database, {"A", "B", "C", "D"});
    const DrawingSettings settings = ReadDrawingSettings();
    EXPECT_EQ(settings.layerExisting, "A");
    EXPECT_EQ(settings.layerDesigned, "B");
    EXPECT_EQ(settings.layerDeleted, "C");
    EXPECT_EQ(settings.layerTemporary, "D");
    // The scale is the fifth item and the chain has four, so this and the later fields keep their
    // defaults.
    EXPECT_EQ(settings.signalScale, 1.0);
    EXPECT_EQ(settings.descVertical, "P_Description_Vertical");
}

// The whole record, every item of its stored type.
std::vector<StoredItem> FullRecord()
{
    // These are items 1 to 11, and the loop adds 12 to 31 as texts that carry their own position,
    // so a shifted read shows up by name. The values must differ from the defaults, which the test
    // of all chain lengths relies on.
    std::vector<StoredItem> items{"E", "P", "U", "T", 2.0, "spare", 3.0, "False", 0.01, 4.0,
                                  short{-1}};
    for (int i = 12; i <= 31; ++i)
        items.push_back("item" + std::to_string(i));
    return items;
}

TEST(ReadDrawingSettings, ReadsEveryItemOfAFullRecordAndIgnoresItemsAfterThe31st)
{
    PlugInSession session;
    std::vector<StoredItem> items = FullRecord();
    // Items 32 and 33 have no field, and must neither disturb the earlier ones nor make the read
    // fail.
    items.push_back("extra");
    items.push_back(9.0);
    StoreSettings(session.database, items);
    const DrawingSettings settings = ReadDrawingSettings();
    EXPECT_EQ(settings.layerTemporary, "T");
    EXPECT_EQ(settings.signalScale, 2.0);
    EXPECT_EQ(settings.spareText, "spare");
    EXPECT_EQ(settings.descriptionScale, 3.0);
    EXPECT_FALSE(settings.groupElements);
    EXPECT_EQ(settings.unitFactor, 0.01);
    EXPECT_EQ(settings.boardScale, 4.0);
    EXPECT_EQ(settings.spareInteger, -1);
    EXPECT_EQ(settings.descVertical, "item12");
    EXPECT_EQ(settings.tagSignSymbol, "item15");
    EXPECT_EQ(settings.tagSignalLightSource, "item31");
}

bool SameField(const SettingsItem& item, const DrawingSettings& a, const DrawingSettings& b)
{
    // The field is a variant of pointers to members of different types. The visit picks the one
    // the item holds and compares that same member in both settings.
    return std::visit([&](auto field) { return a.*field == b.*field; }, item.field);
}

TEST(ReadDrawingSettings, AChainOfAnyLengthSetsItsItemsAndLeavesTheRestToTheDefaults)
{
    const std::vector<StoredItem> full = FullRecord();
    DrawingSettings stored;
    {
        // This session ends before the loop starts, because sessions share the global working
        // database, transcript and dialog driver, and each destructor resets them to null.
        PlugInSession session;
        StoreSettings(session.database, full);
        stored = ReadDrawingSettings();
    }
    // Runs from an empty chain up to and including the full 31 items, with a new drawing each
    // time.
    for (std::size_t length = 0; length <= full.size(); ++length) {
        PlugInSession session;
        StoreSettings(session.database, {full.begin(), full.begin() + length});
        const DrawingSettings settings = ReadDrawingSettings();
        // Taken while the session lives, since the default texts come in the language of its
        // build.
        const DrawingSettings defaults = DefaultDrawingSettings();
        for (std::size_t i = 0; i < SettingsItems().size(); ++i) {
            const SettingsItem& item = SettingsItems()[i];
            // The table is in chain order. With a length of 5, the signal scale at index 4 must be
            // the stored 2.0, and the spare text at index 5 must be the default.
            EXPECT_TRUE(SameField(item, settings, i < length ? stored : defaults))
                << item.name << " of a chain of " << length;
            // Keeps the check above meaningful: if a stored value equalled its default, a wrong
            // choice between the two would go unnoticed.
            EXPECT_FALSE(SameField(item, stored, defaults)) << item.name;
        }
    }
}

TEST(ReadDrawingSettings, GroupsUnlessItem8IsFalseInAnyCase)
{
    struct Case {
        const char* stored;
        bool grouped;
    };
    // The whole text must match apart from case. A trailing space is not trimmed, and other words
    // for no, such as 0 or No, leave grouping on.
    for (const Case& c : {Case{"False", false}, Case{"FALSE", false}, Case{"fAlSe", false},
                          Case{"0", true}, Case{"No", true}, Case{"", true}, Case{"False ", true}}) {
        PlugInSession session;
        // The first seven items are fillers of the right types that bring the tested text to
        // position 8.
        StoreSettings(session.database, {"0", "0", "0", "0", 1.0, "0", 1.0, c.stored});
        EXPECT_EQ(ReadDrawingSettings().groupElements, c.grouped) << c.stored;
    }
}

TEST(ReadDrawingSettings, AnItemOfTheWrongTypeKeepsItsDefaultAndTheNextItemsStayInPlace)
{
    PlugInSession session;
    // Items 1, 5, 7, 8, 9 and 11 have the wrong type. Numbers are not converted either: a short
    // does not serve as a scale, nor a Long as the short of item 11. The good items 10 and 12 show
    // that a rejected item still uses up its position.
    StoreSettings(session.database,
                  {1.5, "B", "C", "D", "not a real", "0", short{3}, 0.0, Long{7}, 2.5, Long{-1},
                   "V"});
    const DrawingSettings settings = ReadDrawingSettings();
    EXPECT_EQ(settings.layerExisting, "0");
    EXPECT_EQ(settings.layerDesigned, "B");
    EXPECT_EQ(settings.signalScale, 1.0);
    EXPECT_EQ(settings.descriptionScale, 1.0);
    EXPECT_TRUE(settings.groupElements);
    EXPECT_EQ(settings.unitFactor, 0.001);
    EXPECT_EQ(settings.boardScale, 2.5);
    EXPECT_EQ(settings.spareInteger, 2);
    EXPECT_EQ(settings.descVertical, "V");
}

TEST(ReadDrawingSettings, AScaleThatIsNoFiniteNumberKeepsItsDefault)
{
    PlugInSession session;
    // Items 5, 7 and 9 are infinity, NaN and minus infinity. They have the right type, so only
    // their value can rule them out, and the finite 2.5 after them is still taken.
    StoreSettings(session.database, {"0", "0", "0", "0", std::numeric_limits<double>::infinity(),
                                     "0", std::numeric_limits<double>::quiet_NaN(), "True",
                                     -std::numeric_limits<double>::infinity(), 2.5});
    const DrawingSettings settings = ReadDrawingSettings();
    EXPECT_EQ(settings.signalScale, 1.0);
    EXPECT_EQ(settings.descriptionScale, 1.0);
    EXPECT_EQ(settings.unitFactor, 0.001);
    EXPECT_EQ(settings.boardScale, 2.5);
}

TEST(ReadDrawingSettings, AnEntryWithoutTheApplicationsDataGivesTheDefaults)
{
    PlugInSession session;
    StoreSettings(session.database, {});
    EXPECT_EQ(ReadDrawingSettings().layerDesigned, "0");
}

TEST(FreeDrawingSettings, ReleasesTheTexts)
{
    PlugInSession session;
    DrawingSettings settings = ReadDrawingSettings();
    // Without a record the layer was "0" before this call, so the empty text checked below is the
    // call's own work.
    FreeDrawingSettings(settings);
    EXPECT_TRUE(settings.descSignal.empty());
    EXPECT_TRUE(settings.layerExisting.empty());
}

}  // namespace
