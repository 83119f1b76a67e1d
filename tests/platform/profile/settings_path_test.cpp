/*
 * Checks where the settings file is placed: under XDG_CONFIG_HOME when that holds an absolute
 * path, otherwise under .config in HOME. A scoped guard sets each variable and restores it on
 * leaving, so one case does not leak into the next.
 */
#include "platform/profile/settings_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/profile/profile.h"
#include "support/temp_folder.h"

using namespace quillery::profile;
using quillery::testing::TempFolder;

namespace {

// Sets an environment variable for one scope and puts the old value back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied before the change, since setting or unsetting the variable may invalidate the
        // pointer. An unset variable leaves the optional empty, and the destructor then unsets it
        // again.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

  private:
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

TEST(SettingsPath, FollowsTheConfigurationFolderRules) {
    TempFolder dir;
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().c_str());
        EXPECT_EQ(settingsPath(), dir.path() + "/quillery/quillery.ini");
        ASSERT_TRUE(writeEntry(settingsPath(), "CurrentFile", "CinelogFile", "/b.qly").ok());
        EXPECT_EQ(readEntry(dir.path() + "/quillery/quillery.ini", "CurrentFile", "CinelogFile"), "/b.qly");
    }
    ScopedEnv home("HOME", "/home/ann");
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv env("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(settingsPath(), "/home/ann/.config/quillery/quillery.ini");
    }
}
