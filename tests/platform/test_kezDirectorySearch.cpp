/*
 * Checks that platformFindFiles returns bare file names that match the pattern in its folder.
 * Folders, other extensions and names starting with a dot are left out, and a missing folder gives
 * nothing.
 */
#include "platform/kezDirectorySearch.h"
#include "support/kezTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(DirectorySearch, MatchesFilesOfTheWildcardOnly)
{
    kezScratchDir dir;
    kezMakeDirs("kez-gamemods/folder.mod");
    kezWriteFile("kez-gamemods/a.mod", "A\n");
    kezWriteFile("kez-gamemods/b.v2.mod", "B\n");
    kezWriteFile("kez-gamemods/notes.txt", "");
    kezWriteFile("kez-gamemods/.hidden.mod", "");
    std::vector<std::string> found = platformFindFiles("kez-gamemods/*.mod");
    // Sorted so the check does not depend on the order the search returns.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"a.mod", "b.v2.mod"}));
    EXPECT_TRUE(platformFindFiles("missing/*.mod").empty());
}
