/*
 * Checks that writeFile either replaces a file whole or leaves the folder as it was, by making it
 * fail at different stages.
 */
#include <gmock/gmock.h>

#include "platform/system/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace mirrowen {
namespace {

namespace fs = std::filesystem;

TEST(Files, WriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
    const TempFolder folder;
    const fs::path file = folder.path / "new folder" / "file";
    ASSERT_TRUE(writeFile(file, "old"));

    const auto onFullDisk = [&file] {
        // The disk counts as full only while this object lives, so the checks afterwards run
        // normally.
        const FullDisk full;
        return writeFile(file, "new and longer");
    };
    EXPECT_FALSE(onFullDisk());
    EXPECT_FALSE(writeFile(file / "below a file", "new"));  // cannot open
    EXPECT_FALSE(writeFile(file.parent_path(), "new"));     // cannot rename

    EXPECT_EQ(readFile(file), "old");
    // The two entries are "new folder" and "file"; a leftover temporary file would make three.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.path), {}), 2);
    EXPECT_EQ(readFile(folder.path), std::nullopt);
}

}  // namespace
}  // namespace mirrowen
