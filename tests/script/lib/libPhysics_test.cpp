/*
 * Checks that category names receive successive single bits in order of first request, whether
 * through getCategory or getMask, and that a 33rd name is refused while known ones stay available.
 */
#include "script/lib/libPhysics.h"

#include <gtest/gtest.h>

namespace mirrowen::libPhysics {
namespace {

TEST(LibPhysics, MaskIsTheUnionOfLastingBits) {
    Categories categories;
    EXPECT_EQ(categories.getCategory("wall"), 1u);
    EXPECT_EQ(categories.getMask({"ball", "wall"}), 3u);
    EXPECT_EQ(categories.getMask({"wall", "wall"}), 1u);
    // "ball" already took bit 2 inside getMask, so the next new name gets 4.
    EXPECT_EQ(categories.getCategory("net"), 4u);
}

TEST(LibPhysics, RefusesNewNamesOnceTheBitsRunOut) {
    Categories categories;
    for (int bit = 0; bit < 32; ++bit) categories.getCategory(std::to_string(bit));
    EXPECT_THROW(categories.getCategory("one more"), std::length_error);
    EXPECT_EQ(categories.getCategory("31"), 0x80000000u);
}

}  // namespace
}  // namespace mirrowen::libPhysics
