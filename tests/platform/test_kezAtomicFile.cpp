/*
 * Checks that a kezAtomicFile changes its target only on Commit. Destroying it without Commit
 * leaves the old contents and no data.txt.tmp. A path in a missing folder gives a null FILE and a
 * failed Commit.
 */
#include "platform/kezAtomicFile.h"
#include "support/kezTestSupport.h"

#include <gtest/gtest.h>

TEST(AtomicFile, ReplacesOnlyOnCommit)
{
    kezScratchDir dir;
    kezWriteFile("data.txt", "old\n");
    {
        kezAtomicFile file("data.txt");
        ASSERT_NE(file.File(), nullptr);
        fputs("half written", file.File());
        // destroyed without Commit: a crash mid-save
    }
    EXPECT_EQ(kezReadFile("data.txt"), "old\n");
    EXPECT_FALSE(kezFileExists("data.txt.tmp"));
    {
        kezAtomicFile file("data.txt");
        fputs("new\n", file.File());
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(kezReadFile("data.txt"), "new\n");
    kezAtomicFile nowhere("missing-folder/data.txt");
    EXPECT_EQ(nowhere.File(), nullptr);
    EXPECT_FALSE(nowhere.Commit());
}
