/*
 * Sets and reads system variables through result buffers, whose restype says which member of the
 * union holds the value. The editor's state outlives a test, so it is reset before and after.
 */
#include "platform/ed/editor.h"
#include "platform/ed/sysvars.h"
#include "tests/platform/ed/editor_fixture.h"

namespace {

using SysvarTest = EditorTest;

TEST_F(SysvarTest, ShortsKeepTheirTypeAndClayerIsTheDrawings)
{
    ResetEditorState();
    resbuf value{nullptr, RTSHORT, {}};
    value.resval.rint = 0;
    EXPECT_EQ(zcedSetVar("pickstyle", &value), RTNORM);
    resbuf read{};
    EXPECT_EQ(zcedGetVar("PICKSTYLE", &read), RTNORM);
    EXPECT_EQ(read.restype, RTSHORT);
    EXPECT_EQ(read.resval.rint, 0);

    resbuf text{nullptr, RTSTR, {}};
    text.resval.rstring = const_cast<char*>("x");
    EXPECT_EQ(zcedSetVar("PICKSTYLE", &text), RTERROR);
    EXPECT_EQ(zcedGetVar("NOSUCHVAR", &read), RTERROR);

    // CLAYER is read from the working database, which is cleared again before the fixture's
    // drawing goes away.
    zcdbSetWorkingDatabase(&db);
    resbuf* layer = zcutNewRb(RTSTR);
    EXPECT_EQ(zcedGetVar("CLAYER", layer), RTNORM);
    EXPECT_STREQ(layer->resval.rstring, "0");
    zcutRelRb(layer);
    zcdbSetWorkingDatabase(nullptr);
    ResetEditorState();
}

}  // namespace
