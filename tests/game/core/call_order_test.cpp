// The game's call-order table names only classes the game has: a name matching none would leave
// its class at the default order without a word.
#include "engine/core/Inspect.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CallOrder, EveryClassTheTableNamesExists) {
    const std::vector<std::string> nombres = engine::call_priority_names();
    EXPECT_FALSE(nombres.empty());
    for (const std::string& n : nombres)
        EXPECT_NE(engine::find_class(n), nullptr) << "no class named " << n;
}

} // namespace
