/*
 * Checks how stored values are keyed and written. A family of values shares one name and default,
 * and its indices extend the key, so members are stored apart. Enumerators go to the store as
 * numbers, which ties saved data to their order.
 */
#include <gmock/gmock.h>

#include "Classes/zk/ZKData.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace zk {
namespace {

enum class Colour { Red, Green, Blue };

TEST(ZKData, EachMemberOfAFamilyHasItsOwnKeyAndTheFamilysDefault) {
    const ZKData<float, Colour, int> ratio("Ratio", 1.5f);

    ratio.set(2, Colour::Blue, -1);

    // Blue is the third enumerator, so its part of the key is 2.
    EXPECT_EQ(engine::store::get("Ratio___2___-1", 0.f), 2);
    EXPECT_EQ(ratio.at(Colour::Blue, -1).get(), 2);
    EXPECT_EQ(ratio.at(Colour::Blue, 1).get(), 1.5f);
}

TEST(ZKData, AnEnumeratorIsOnTheDiskAsItsNumberOnceSet) {
    const korvani::test::ScratchFolder profile;
    engine::store::open(profile.path("store"));

    ZKData<Colour>("Colour", Colour::Red).set(Colour::Blue);
    // Opening the store again makes the next read come from the file.
    engine::store::open(profile.path("store"));

    EXPECT_EQ(ZKData<int>("Colour", 0).get(), 2);
}

}  // namespace
}  // namespace zk
