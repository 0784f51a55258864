/*
 * Prints the help of two libraries to one console and checks the log, first for the full lists and
 * then for a single name.
 */
#include "script/lib/libIO.h"
#include "script/lib/libMath.h"
#include "support/BarePlatform.h"

namespace mirrowen {
namespace {

using Help = BarePlatform;

TEST_F(Help, ListsAllEntriesWithNumbers) {
    libMath::hepl(platform.console);
    libIO::hepl(platform.console);
    // Both lists go to the same log, so this counts them together.
    ASSERT_EQ(logged().size(), 9u);
    EXPECT_EQ(logged()[2], "-->description\n3. write(data,filename,base)\n");
}

TEST_F(Help, KnowsOnlyTheNamesOfItsOwnLibrary) {
    libIO::hepl(platform.console, "read");
    libMath::hepl(platform.console, "read");
    EXPECT_THAT(logged(), testing::ElementsAre("\n-->description\nread(filename,base)", "No Function"));
}

}  // namespace
}  // namespace mirrowen
