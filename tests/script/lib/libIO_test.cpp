/*
 * Runs the file helpers against a real documents folder and checks contents, return values and the
 * log. Paths are relative to that folder, with or without a leading slash. Failures come back as
 * empty results, a message or a log line, and the tests pin down which.
 */
#include "script/lib/libIO.h"

#include <nlohmann/json.hpp>

#include "support/BarePlatform.h"

namespace mirrowen::libIO {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using LibIO = BarePlatform;

TEST_F(LibIO, WritesReadsAndRemovesBytes) {
    // The length is given because the text holds a zero byte. The line ending and the last byte
    // would show any translation or text decoding.
    const std::string bytes("a\0\r\n\xff", 5);
    // Longer than what follows, so leftovers of the old content would show.
    write(platform, "an older and longer text", "note");
    write(platform, bytes, "note");
    EXPECT_TRUE(fileExists(platform, "note"));
    EXPECT_EQ(read(platform, "/note"), bytes);
    EXPECT_TRUE(removeFile(platform, "note").removed);

    EXPECT_FALSE(fileExists(platform, "note"));
    EXPECT_FALSE(read(platform, "note"));
    const Removal again = removeFile(platform, "note");
    EXPECT_FALSE(again.removed);
    EXPECT_THAT(again.message, HasSubstr("No such file"));
    EXPECT_THAT(logged(), IsEmpty());
}

TEST_F(LibIO, TablesComeBackUnlessTheFileIsBroken) {
    const Json table = Json::parse(R"({"list": [1, "two"], "on": true})");
    setTable(platform, table, "table.json");
    EXPECT_EQ(getTable(platform, "table.json").value(), table);
    write(platform, "{", "table.json");
    EXPECT_FALSE(getTable(platform, "table.json"));
    EXPECT_FALSE(getTable(platform, "missing.json"));
}

TEST_F(LibIO, FailedWriteIsLoggedAndKeepsTheOldFile) {
    write(platform, "old", "note");
    // A folder now has the name note.part, which makes both writes fail. The old content survives
    // because note itself is not touched before the new data is complete.
    createDir(platform, "note.part/in the way");
    write(platform, "new", "note");
    setTable(platform, Json::array(), "note");
    EXPECT_EQ(read(platform, "note"), "old");
    EXPECT_THAT(logged(), ElementsAre("Cannot write note", "Cannot write note"));
}

TEST_F(LibIO, ResourceFolderWarnsOnceAndWorks) {
    EXPECT_TRUE(fileExists(platform, "audio/common/menu.mp3", Folder::resources));
    EXPECT_THAT(logged(), ElementsAre(StartsWith("WARNING:")));
}

TEST_F(LibIO, MakesAndListsFolders) {
    createDir(platform, "/a//b");
    write(platform, "", "a/y");
    write(platform, "", "a/x");
    // The bar separates folders just as a slash does, so this makes a/b/c.
    createDir(platform, "a/b|c");
    // Since a/x is a file, no folder can be made below it, and the call must return without
    // throwing.
    createDir(platform, "a/x/below a file");
    EXPECT_TRUE(is_directory(documents.path / "a/b/c"));

    const auto files = getFile(platform, "a");
    // The folder b is not listed, and x comes before y although it was written later.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path, "a/x");
    EXPECT_EQ(files[1].path, "a/y");
    EXPECT_EQ(files[0].folder, documents.path / "a");
    EXPECT_TRUE(getFile(platform, "missing").empty());
}

TEST_F(LibIO, SplitsFileNames) {
    // Only the part after the last slash or bar counts. It is split at its dots, empty pieces are
    // dropped, and the first two pieces become name and extension, so a.tar.gz gives a and tar.
    const std::pair<const char*, FileName> cases[] = {
        {"dir/a.tar.gz", {"a", "tar"}}, {"v1.2/readme", {"readme"}}, {"a|.b", {"b"}}, {"..", {}}, {"", {}}};
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(getFileName(path).name, expected.name) << path;
        EXPECT_EQ(getFileName(path).extension, expected.extension) << path;
    }
}

}  // namespace
}  // namespace mirrowen::libIO
