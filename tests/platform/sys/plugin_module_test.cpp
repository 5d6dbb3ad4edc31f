/*
 * Loads plug-in libraries from disk and checks that their resources can be found while the module
 * object lives and not after, and that a library that cannot be used gives an error with the
 * loader's own reason. The lookups go through one shared chain of resource modules, which the last
 * test fills by hand to check its order.
 */
#include <gtest/gtest.h>

#include "platform/sys/plugin_module.h"
#include "platform/sys/resources.h"

namespace {

TEST(PluginModule, ResourcesAreFoundWhileThePluginIsLoaded)
{
    // The second round shows that the library can be loaded and initialised again after an unload.
    for (int round = 0; round < 2; ++round) {
        Expected<std::unique_ptr<PluginModule>> loaded = PluginModule::Load(TEST_PLUGIN);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        EXPECT_EQ(LoadResourceString(8001), "Cancel");
        EXPECT_EQ(LoadResourceString(1), "initialised");
        EXPECT_EQ(LoadResourceString(8127), "");
        ASSERT_NE(FindDialogTemplate(8039), nullptr);
        EXPECT_EQ(FindDialogTemplate(8039)->controls.at(0).text, "OK");
        ASSERT_NE(FindIcon(8024), nullptr);
        EXPECT_EQ(FindBitmap(8088)->width, 500);
        // The id 8024 exists only as an icon, so the bitmap lookup must not find it.
        EXPECT_EQ(FindBitmap(8024), nullptr);

        // The arrow reaches the pointer inside the Expected, so this destroys the module. Id 1
        // must go too, since the entry point drops it on the unload message.
        loaded->reset();
        EXPECT_EQ(LoadResourceString(8001), "");
        EXPECT_EQ(LoadResourceString(1), "");
        EXPECT_EQ(FindDialogTemplate(8039), nullptr);
    }
}

TEST(PluginModule, AMissingFileIsNamedWithTheLoadersReason)
{
    const Expected<std::unique_ptr<PluginModule>> loaded = PluginModule::Load("/nonexistent/libmarvo-en.so");

    EXPECT_FALSE(loaded.ok());
    const std::string error = loaded.error().text();
    EXPECT_NE(error.find("cannot load plug-in /nonexistent/libmarvo-en.so: "), std::string::npos);
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST(PluginModule, ALibraryWithoutEntryPointIsRefused)
{
    const Expected<std::unique_ptr<PluginModule>> loaded = PluginModule::Load(TEST_PLUGIN_WITHOUT_ENTRY);

    EXPECT_FALSE(loaded.ok());
    const std::string error = loaded.error().text();
    EXPECT_NE(error.find("has no entry point zcrxEntryPoint: "), std::string::npos) << error;
    EXPECT_NE(error.find("undefined symbol"), std::string::npos) << error;
}

TEST(ResourceChain, TheNewestModuleIsSearchedFirst)
{
    const ResourceTable english{{{8001, "Cancel"}, {8009, "MARVO"}}, {}, {}, {}};
    const ResourceTable polish{{{8001, "Anuluj"}}, {}, {}, {}};
    const ZcResourceModule first(english);
    {
        const ZcResourceModule second(polish);
        // Id 8001 is in both tables and the newer one wins; 8009 is missing there, so the search
        // goes on to the older one.
        EXPECT_EQ(LoadResourceString(8001), "Anuluj");
        EXPECT_EQ(LoadResourceString(8009), "MARVO");
    }
    EXPECT_EQ(LoadResourceString(8001), "Cancel");
}

}  // namespace
