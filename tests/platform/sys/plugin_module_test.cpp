#include <gtest/gtest.h>

#include "platform/sys/plugin_module.h"
#include "platform/sys/resources.h"

namespace {

TEST(PluginModule, ResourcesAreFoundWhileThePluginIsLoaded)
{
    for (int round = 0; round < 2; ++round) {
        PluginModule::LoadResult loaded = PluginModule::Load(TEST_PLUGIN);
        ASSERT_TRUE(loaded.module) << loaded.error;
        EXPECT_EQ(LoadResourceString(8001), "Cancel");
        EXPECT_EQ(LoadResourceString(1), "initialised");
        EXPECT_EQ(LoadResourceString(8127), "");
        ASSERT_NE(FindDialogTemplate(8039), nullptr);
        EXPECT_EQ(FindDialogTemplate(8039)->controls.at(0).text, "OK");
        ASSERT_NE(FindIcon(8024), nullptr);
        EXPECT_EQ(FindBitmap(8088)->width, 500);
        EXPECT_EQ(FindBitmap(8024), nullptr);

        loaded.module.reset();
        EXPECT_EQ(LoadResourceString(8001), "");
        EXPECT_EQ(LoadResourceString(1), "");
        EXPECT_EQ(FindDialogTemplate(8039), nullptr);
    }
}

TEST(PluginModule, AMissingFileIsNamedWithTheLoadersReason)
{
    const PluginModule::LoadResult loaded = PluginModule::Load("/nonexistent/libmarvo-en.so");

    EXPECT_FALSE(loaded.module);
    EXPECT_NE(loaded.error.find("cannot load plug-in /nonexistent/libmarvo-en.so: "), std::string::npos);
    EXPECT_NE(loaded.error.find("No such file"), std::string::npos) << loaded.error;
}

TEST(PluginModule, ALibraryWithoutEntryPointIsRefused)
{
    const PluginModule::LoadResult loaded = PluginModule::Load(TEST_PLUGIN_WITHOUT_ENTRY);

    EXPECT_FALSE(loaded.module);
    EXPECT_NE(loaded.error.find("has no entry point zcrxEntryPoint: "), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find("undefined symbol"), std::string::npos) << loaded.error;
}

TEST(ResourceChain, TheNewestModuleIsSearchedFirst)
{
    const ResourceTable english{{{8001, "Cancel"}, {8009, "MARVO"}}, {}, {}, {}};
    const ResourceTable polish{{{8001, "Anuluj"}}, {}, {}, {}};
    const ZcResourceModule first(english);
    {
        const ZcResourceModule second(polish);
        EXPECT_EQ(LoadResourceString(8001), "Anuluj");
        EXPECT_EQ(LoadResourceString(8009), "MARVO");
    }
    EXPECT_EQ(LoadResourceString(8001), "Cancel");
}

}  // namespace
