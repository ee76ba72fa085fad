// Timed sequences and delayed calls: game time, time scale 0, order, several copies.
#include "engine/core/Inspect.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Runs coroutine sequences and named delayed calls through whole frames of 1/60 s and checks how
// far each has got. The coroutines append to a log inside their own component, so progress can be
// read between frames. SeqTest makes its World current before each test, and frames() is what
// moves game time on.
struct Seq : Behaviour<Seq> {
    std::vector<std::string> log;
    Sequence steps(std::string id, float wait_s) {
        log.push_back(id + "0");
        co_await wait(wait_s);
        log.push_back(id + "1");
        co_await wait(wait_s);
        log.push_back(id + "2");
    }
    Ref<Object> missing;
    Sequence touches_missing() {
        log.push_back("before");
        co_await next_frame();
        missing->name();
        log.push_back("after");
    }
};
ENGINE_INSPECT(Seq);

struct SeqTest : ::testing::Test {
    void SetUp() override { w.make_current(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(1.0 / 60);
    }
    World w;
};
} // namespace

TEST_F(SeqTest, FirstStepRunsAtOnceThenWaitsCountGameTime) {
    auto& s = w.create("s").add<Seq>();
    s.start_sequence(s.steps("a", 0.5f));
    EXPECT_EQ(s.log, std::vector<std::string>{"a0"});
    // 29 frames are about 0.483 s, short of the 0.5 s wait; the 30th reaches it.
    frames(29);
    EXPECT_EQ(s.log.size(), 1u);
    frames(1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"a0", "a1"}));
}

TEST_F(SeqTest, StandsStillAtTimeScaleZero) {
    auto& s = w.create("s").add<Seq>();
    s.start_sequence(s.steps("a", 0.1f));
    w.set_time_scale(0);
    frames(600);
    EXPECT_EQ(s.log.size(), 1u);
    w.set_time_scale(1);
    // 0.1 s is six frames and the seventh absorbs rounding; the second wait is still running, so
    // just one entry is added.
    frames(7);
    EXPECT_EQ(s.log.size(), 2u);
}

TEST_F(SeqTest, ZeroWaitLastsUntilNextFrameAndCopiesRunInStartOrder) {
    auto& s = w.create("s").add<Seq>();
    s.start_sequence(s.steps("a", 0));
    s.start_sequence(s.steps("b", 0));
    EXPECT_EQ(s.log, (std::vector<std::string>{"a0", "b0"}));
    frames(1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
    frames(1);
    EXPECT_EQ(s.log.size(), 6u);
}

TEST_F(SeqTest, EndsWithItsComponentAndMissingObjectStopsIt) {
    auto& s = w.create("s").add<Seq>();
    s.start_sequence(s.steps("a", 0.1f));
    s.start_sequence(s.touches_missing());
    // The second sequence resumes on the next frame and stops at the empty reference, so "after"
    // is not logged. Two frames are too short for the 0.1 s wait of the first.
    frames(2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"a0", "before"}));
    w.destroy(s.object());
    frames(30); // would crash if a dead sequence resumed
}

TEST_F(SeqTest, DelayedCallsByNameCanBeCancelledAndQueried) {
    auto& s = w.create("s").add<Seq>();
    int fired = 0;
    s.invoke("Cielo", 2.0f, [&] { ++fired; });
    s.invoke("Other", 0.05f, [&] { fired += 10; });
    EXPECT_TRUE(s.is_invoking("Cielo"));
    // Three frames make 0.05 s, enough for "Other" but far from the 2 s of "Cielo".
    frames(3);
    EXPECT_EQ(fired, 10);
    s.cancel_invoke("Cielo");
    EXPECT_FALSE(s.is_invoking("Cielo"));
    frames(200);
    EXPECT_EQ(fired, 10);
}
