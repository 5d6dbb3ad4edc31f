/*
 * Checks how a destination is tied to its layer, its abbreviation and its place in the combo box.
 * Layers come from a settings record in the session's drawing and combo texts from the strings of
 * the session's build, so a PlugInSession is set up before either is read.
 */
#include <gtest/gtest.h>

#include "marvo/frame/destination.h"
#include "marvo/ui/combo_dest.h"
#include "platform/ui/control_state.h"
#include "tests/marvo/settings/plug_in_session.h"
#include "tests/marvo/settings/settings_record.h"

namespace {

TEST(DestinationLayer, FollowsTheSettingsLayerItems)
{
    PlugInSession session;
    StoreSettings(session.database, {"A", "B", "C", "D"});
    const DrawingSettings settings = ReadDrawingSettings();
    EXPECT_EQ(DestinationLayer(settings, Destination::Existing), "A");
    EXPECT_EQ(DestinationLayer(settings, Destination::Designed), "B");
    // The record holds the deleted layer third and the temporary one fourth, but the combo lists
    // them the other way round, so a position in one does not serve for the other.
    EXPECT_EQ(DestinationLayer(settings, Destination::Deleted), "C");
    EXPECT_EQ(DestinationLayer(settings, Destination::Temporary), "D");
}

TEST(DestinationAbbreviation, TakesFourCharactersAndAPoint)
{
    struct Case {
        const char* text;
        const char* abbreviation;
    };
    // Characters are counted, not bytes: the four letters of Żółć take eight bytes in UTF-8. A
    // shorter text such as Ab is kept whole and still gets its point.
    for (const Case& c : {Case{"Existing", "Exis."}, Case{"Templorary", "Temp."},
                          Case{"Istniejący", "Istn."}, Case{"Usuwany", "Usuw."},
                          Case{"Żółć", "Żółć."}, Case{"Źdźbło", "Źdźb."}, Case{"Ab", "Ab."},
                          Case{"", "."}})
        EXPECT_EQ(DestinationAbbreviation(c.text), c.abbreviation) << c.text;
}

TEST(FillDestinationCombo, ListsTheDestinationsInValueOrderInBothBuildsEvenWhenSorted)
{
    struct Case {
        bool polish;
        std::vector<std::string> texts;
    };
    for (const Case& c :
         {Case{false, {"Existing", "Designed", "Templorary", "Deleted"}},
          Case{true, {"Istniejący", "Projektowany", "Tymczasowy", "Usuwany"}}}) {
        // Sorting by alphabet would put Deleted first in English. The Polish texts are already in
        // alphabetical order, so only the English case can show that the sorted style has no
        // effect.
        for (const bool sorted : {false, true}) {
            PlugInSession session(c.polish);
            ControlTemplate layout;
            layout.kind = ControlKind::ComboBox;
            layout.id = 8031;
            layout.style = sorted ? ControlStyle::kSorted : 0;
            ControlState state(layout);
            UI_ComboDest combo;
            combo.Attach(&state);
            FillDestinationCombo(combo);
            ASSERT_EQ(combo.GetCount(), 4);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(combo.GetLBText(i), c.texts[i]);
            EXPECT_EQ(combo.GetCurSel(), 0);
            EXPECT_EQ(DestinationAbbreviation(combo.GetLBText(2)),
                      c.polish ? "Tymc." : "Temp.");
        }
    }
}

}  // namespace
