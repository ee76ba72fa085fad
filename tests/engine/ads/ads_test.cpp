// The advertising layer over the simulated network: when rewards arrive and to whom, loads and
// their outcomes, what may be shown when, and the call record the scenario runner reads.
#include "engine/ads/Ads.h"
#include "engine/core/Missing.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine::ads;

namespace {

// Drives a simulated advert network by hand and checks what it does through handler counters, load
// states, the advert on screen and the call record. Time passes only through update(), so delays
// and video lengths are counted in frames of this step. The fixture supplies one seeded network
// and its shared rewarded video, with helpers that load, show and finish it; the reward then needs
// one more update to reach the handlers. Tests that need other settings or a shorter lifetime
// build a network of their own.
constexpr double frame = 1.0 / 60;

struct Ads : ::testing::Test {
    NetworkSettings settings; // load 0.5 s, video 5 s, interstitial 3 s, fill 1
    // Members are initialised in order of declaration, so settings must stay above net, and net
    // above the video reference taken from it.
    Network net{settings, 7};
    RewardedVideo& video = net.rewarded();
    int rewards = 0;

    void run(double seconds) {
        // Rounding keeps a floating-point quotient just under a whole number from losing a frame:
        // 0.5 s gives 30 updates and 4.9 s gives 294. Zero seconds makes no update at all.
        for (int i = 0; i < std::lround(seconds / frame); ++i)
            net.update(frame);
    }
    void load_video(const std::string& unit = "coins") {
        video.load(unit);
        run(settings.load_delay);
        ASSERT_TRUE(video.is_loaded());
    }
    // Returns the subscription id, which a test needs if it subscribes more than once and must
    // remove the earlier handler.
    int count_rewards() {
        return video.subscribe([this](const Reward&) { ++rewards; });
    }
    // Loads, shows and watches the video to the end; the reward is due at the next update().
    void watch(const std::string& unit = "coins") {
        // A fatal assertion that fails inside load_video returns from that helper only, so the
        // check after show() is still needed here.
        load_video(unit);
        video.show();
        ASSERT_TRUE(net.showing());
        net.finish_showing();
    }
    // Matches a whole recorded line, so the unit and any suffix such as "early" must be given
    // exactly.
    bool recorded(const std::string& line) const {
        const auto& calls = net.calls();
        return std::find(calls.begin(), calls.end(), line) != calls.end();
    }
};

TEST_F(Ads, RewardArrivesAtTheNextUpdateNeverInsideShowOrFinish) {
    count_rewards();
    load_video();
    video.show();
    EXPECT_EQ(rewards, 0);
    // The full length has now been played, yet the advert stays open and nothing is paid until it
    // is finished.
    run(settings.video_length);
    net.finish_showing();
    EXPECT_EQ(rewards, 0);
    // A step of zero is enough, because delivery waits for an update and not for time to pass.
    net.update(0);
    EXPECT_EQ(rewards, 1);
    // A further update shows that the reward was used up by its delivery.
    net.update(frame);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, EachSubscriptionPaysOncePerReward) {
    std::vector<Reward> got;
    const auto handler = [&](const Reward& r) { got.push_back(r); };
    const int first = video.subscribe(handler);
    const int second = video.subscribe(handler);
    EXPECT_NE(first, second);
    watch();
    net.update(frame);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, "coins");
    EXPECT_EQ(got[0].amount, 1);

    video.unsubscribe(first);
    video.unsubscribe(12345); // unknown: ignored
    watch();
    net.update(frame);
    // Two rewards came from the first video and one from the second, since only the second
    // subscription is left.
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(Ads, HandlerWhoseOwnerIsGoneIsSkippedAndDropped) {
    bool owner_alive = true;
    int owned = 0;
    // The second callable tells the network whether the handler's owner still exists; without one,
    // as in count_rewards, no owner is checked.
    video.subscribe([&](const Reward&) { ++owned; }, [&] { return owner_alive; });
    count_rewards();

    owner_alive = false;
    watch();
    net.update(frame);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(rewards, 1);

    owner_alive = true; // too late: the subscription was dropped
    watch();
    net.update(frame);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(rewards, 2);
}

TEST_F(Ads, HandlersMayChangeSubscriptionsWhileARewardIsDelivered) {
    int later = 0, removed = 0;
    int victim = 0;
    // This handler must be subscribed before the victim so that it runs first. It captures victim
    // by reference because the id is assigned only afterwards.
    video.subscribe([&](const Reward&) {
        video.unsubscribe(victim);
        video.subscribe([&](const Reward&) { ++later; });
    });
    victim = video.subscribe([&](const Reward&) { ++removed; });

    watch();
    net.update(frame);
    EXPECT_EQ(removed, 0) << "unsubscribed by an earlier handler of the same reward";
    EXPECT_EQ(later, 0) << "subscribed during delivery: waits for the next reward";

    watch();
    net.update(frame);
    // The second reward reaches the one handler added during the first delivery. Another is added
    // during this delivery, but it has to wait too, so the count is 1 and not 2.
    EXPECT_EQ(later, 1);
}

TEST_F(Ads, HandlerMayLoadAndShowTheNextVideo) {
    settings.load_delay = 0;
    Network quick{settings, 1};
    RewardedVideo& v = quick.rewarded();
    int paid = 0;
    v.subscribe([&](const Reward&) {
        ++paid;
        v.load("again");
    });
    v.load("first");
    quick.update(frame);
    v.show();
    quick.finish_showing();
    quick.update(frame); // pays, and the handler starts the next load
    EXPECT_EQ(paid, 1);
    // Even with no delay, a load begun inside a delivery is not completed by the update that is
    // delivering.
    EXPECT_EQ(v.state(), State::Loading);
    quick.update(frame);
    ASSERT_TRUE(v.is_loaded());
    EXPECT_EQ(v.unit(), "again");
}

TEST_F(Ads, HandlerThrowingMissingObjectLosesOnlyItsOwnDelivery) {
    // Subscribed ahead of the counting handler, so the count below shows that delivery carried on
    // past the exception.
    video.subscribe([](const Reward&) { throw engine::MissingObject("gone"); });
    count_rewards();
    watch();
    EXPECT_NO_THROW(net.update(frame));
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, ClosingBeforeTheEndPaysNothing) {
    struct Case {
        double watched;
        bool paid;
    };
    // Whole frames of 1/60 s: 300 of them must count as the full five seconds.
    const Case cases[] = {{0, false}, {4.9, false}, {5.0, true}, {7.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watched);
        rewards = 0;
        const int id = count_rewards();
        load_video();
        video.show();
        // 4.9 s is 294 frames, six short of the full 300, while 7.0 s is 420 frames and runs past
        // the end.
        run(c.watched);
        ASSERT_TRUE(net.showing());
        // Elapsed time stops at the length, even when updates go on for two seconds more.
        EXPECT_LE(net.showing()->elapsed, net.showing()->length);
        EXPECT_EQ(net.showing()->complete(), c.paid);
        net.press_close();
        EXPECT_FALSE(net.showing());
        // Sixty more updates give a wrongly queued reward time to arrive, so a zero means unpaid
        // and not merely pending.
        run(1);
        EXPECT_EQ(rewards, c.paid ? 1 : 0);
        // Handlers left from earlier cases would count as well, and the 5.0 case would then see
        // three rewards instead of one.
        video.unsubscribe(id);
    }
    EXPECT_TRUE(recorded("rewarded.closed unit=coins early"));
}

TEST_F(Ads, CloseShowingNeverPays) {
    count_rewards();
    load_video();
    video.show();
    run(settings.video_length + 1);
    // The video has run its full length, when press_close() would pay, so the missing reward is
    // due to this call alone.
    net.close_showing();
    run(1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, LoadCompletesAfterTheDelayOfUpdateTime) {
    video.load("coins");
    EXPECT_EQ(video.state(), State::Loading);
    // 29 frames make about 0.483 s, and the next one reaches 0.5 s.
    for (int i = 0; i < 29; ++i)
        net.update(frame);
    EXPECT_EQ(video.state(), State::Loading) << "29 frames are short of half a second";
    net.update(frame);
    EXPECT_EQ(video.state(), State::Loaded);
}

TEST_F(Ads, LoadWithNoDelayStillWaitsForAnUpdate) {
    settings.load_delay = 0;
    Network quick{settings, 1};
    quick.rewarded().load("coins");
    EXPECT_FALSE(quick.rewarded().is_loaded());
    quick.update(0);
    EXPECT_TRUE(quick.rewarded().is_loaded());
}

TEST_F(Ads, ForcedFailAndFill) {
    net.set_fill(false);
    video.load("coins");
    run(settings.load_delay);
    EXPECT_EQ(video.state(), State::Failed);
    // Showing after a failed load opens nothing, but the attempt still goes into the record.
    video.show();
    EXPECT_FALSE(net.showing());
    EXPECT_TRUE(recorded("rewarded.failed unit=coins"));
    EXPECT_TRUE(recorded("rewarded.show unit=coins (not loaded)"));

    video.load("coins");
    net.set_fill(true); // too late for the load under way
    run(settings.load_delay);
    EXPECT_EQ(video.state(), State::Failed);

    // This load begins with fill switched on, so it succeeds and shows that a failure does not
    // block later loads.
    load_video();
}

TEST(AdFill, ChanceDecidesEachLoadFromTheSeed) {
    const auto outcomes = [](double fill, uint64_t seed) {
        NetworkSettings s;
        s.fill = fill;
        s.load_delay = 0;
        // A fresh network for each run makes the seed and the fill chance the only inputs that
        // differ between calls.
        Network net{s, seed};
        std::vector<bool> filled;
        for (int i = 0; i < 64; ++i) {
            net.rewarded().load("coins");
            net.update(0);
            filled.push_back(net.rewarded().is_loaded());
        }
        return filled;
    };
    const auto half = outcomes(0.5, 42);
    EXPECT_EQ(half, outcomes(0.5, 42)) << "same seed, same outcomes";
    // Both outcomes must occur among the 64 loads, which shows that the chance is drawn per load
    // and not once per network.
    EXPECT_NE(std::count(half.begin(), half.end(), true), 0);
    EXPECT_NE(std::count(half.begin(), half.end(), false), 0);
    EXPECT_EQ(outcomes(0, 42), std::vector<bool>(64, false));
    EXPECT_EQ(outcomes(1, 42), std::vector<bool>(64, true));
}

TEST(AdNetwork, RefusesSettingsOutOfRange) {
    const auto with = [](auto change) {
        NetworkSettings s;
        change(s);
        return s;
    };
    // Each entry changes one field of the default settings, so the exception can be put down to
    // that field. NaN needs its own entry because it compares false with both bounds of a range.
    const NetworkSettings bad[] = {
        with([](NetworkSettings& s) { s.fill = 1.5; }),
        with([](NetworkSettings& s) { s.fill = NAN; }),
        with([](NetworkSettings& s) { s.load_delay = -1; }),
        with([](NetworkSettings& s) { s.video_length = 0; }),
        with([](NetworkSettings& s) { s.interstitial_length = INFINITY; }),
    };
    for (const NetworkSettings& s : bad)
        EXPECT_THROW(Network(s, 1), std::invalid_argument);
}

TEST_F(Ads, SharedVideoHoldsTheUnitLoadedLast) {
    video.load("revive");
    run(0.2);
    video.load("coins"); // replaces the load under way, and restarts its delay
    // 12 and 24 frames make 36 since the first load, enough to finish it had it not been replaced.
    // The second load has had only 24 of its 30 frames, and the next run supplies the last six.
    run(0.4);
    EXPECT_EQ(video.state(), State::Loading);
    run(0.1);
    ASSERT_TRUE(video.is_loaded());
    EXPECT_EQ(video.unit(), "coins");
    EXPECT_FALSE(recorded("rewarded.loaded unit=revive"));

    video.show();
    ASSERT_TRUE(net.showing());
    EXPECT_EQ(net.showing()->unit, "coins");
    EXPECT_EQ(net.showing()->kind, Showing::Kind::Rewarded);
    EXPECT_FALSE(video.is_loaded()) << "showing consumes the video";
    net.finish_showing();
    // The video was consumed by the first show, so a second one without a new load opens nothing.
    video.show();
    EXPECT_FALSE(net.showing());
}

TEST_F(Ads, InterstitialShowsOnlyWhenLoaded) {
    Interstitial ad{net, "break"};
    ad.show(); // never loaded
    EXPECT_FALSE(net.showing());
    ad.load();
    ad.show(); // still loading
    EXPECT_FALSE(net.showing());
    run(settings.load_delay);
    ASSERT_TRUE(ad.is_loaded());
    ad.show();
    ASSERT_TRUE(net.showing());
    EXPECT_EQ(net.showing()->kind, Showing::Kind::Interstitial);
    EXPECT_EQ(net.showing()->length, settings.interstitial_length);
    EXPECT_FALSE(ad.is_loaded());
    net.finish_showing();
    EXPECT_TRUE(recorded("interstitial.show unit=break (not loaded)"));
    EXPECT_TRUE(recorded("interstitial.closed unit=break"));
}

TEST_F(Ads, NothingOpensOverAnAdvertOnScreen) {
    Interstitial ad{net, "break"};
    ad.load();
    // The updates that complete this load also complete the interstitial requested just before it.
    load_video();
    ASSERT_TRUE(ad.is_loaded());

    ad.show();
    video.show();
    EXPECT_EQ(net.showing()->kind, Showing::Kind::Interstitial);
    EXPECT_TRUE(video.is_loaded()) << "a refused show keeps the video";
    EXPECT_TRUE(recorded("rewarded.show unit=coins (busy)"));
    net.close_showing();

    // The refused show left the video loaded, so it opens now without another load.
    video.show();
    EXPECT_EQ(net.showing()->kind, Showing::Kind::Rewarded);
}

TEST_F(Ads, StartCallbackRunsAtTheNextUpdate) {
    std::vector<int> statuses;
    // The status is 0 on success here; the nested callback adds 10 so that its entry can be told
    // from the first.
    net.start([&](int status) {
        statuses.push_back(status);
        // Started again from its own callback: still not inside start(), nor this update.
        if (statuses.size() == 1) net.start([&](int again) { statuses.push_back(again + 10); });
    });
    EXPECT_TRUE(statuses.empty());
    net.update(0);
    EXPECT_EQ(statuses, std::vector<int>{0});
    net.update(frame);
    EXPECT_EQ(statuses, (std::vector<int>{0, 10}));
    // No callback is left by now, so a third update must not add an entry.
    net.update(frame);
    EXPECT_EQ(statuses.size(), 2u);
}

TEST_F(Ads, BannerAppearsOnceLoadedAndGoesWithItsHandle) {
    {
        BannerView top{net, "top-unit", Position::Top};
        top.show(); // before the load: shown as soon as it has loaded
        top.load();
        EXPECT_FALSE(top.visible());
        run(settings.load_delay);
        EXPECT_TRUE(top.visible());
        const auto banners = net.visible_banners();
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(banners[0].unit, "top-unit");
        EXPECT_EQ(banners[0].position, Position::Top);
        EXPECT_EQ(banners[0].width, banner_width);

        top.hide();
        EXPECT_TRUE(net.visible_banners().empty());
        // Showing again after hide() needs no new load, as the visible banner after the move
        // confirms.
        top.show();

        BannerView moved = std::move(top);
        EXPECT_TRUE(moved.visible());
        top.destroy(); // moved-from: must not take the banner with it
        EXPECT_EQ(net.visible_banners().size(), 1u);
    }
    EXPECT_TRUE(net.visible_banners().empty());
    // Exactly one line shows that neither the moved-from handle's destroy() nor its destructor
    // recorded a second removal.
    EXPECT_EQ(std::count(net.calls().begin(), net.calls().end(), "banner.destroy unit=top-unit"),
              1);
}

TEST_F(Ads, FailedBannerNeverShows) {
    net.set_fill(false);
    BannerView bottom{net, "bottom-unit", Position::Bottom};
    bottom.load();
    bottom.show();
    // Sixty frames are twice the load delay, so the load has settled and the banner is not just
    // waiting.
    run(1);
    EXPECT_EQ(bottom.state(), State::Failed);
    EXPECT_FALSE(bottom.visible());
    // The second call checks that destroying an already destroyed banner does no harm.
    bottom.destroy();
    bottom.destroy();
    EXPECT_EQ(bottom.state(), State::Idle);
}

// The handles are declared outside the block so that the network is destroyed first, with the
// interstitial's load still under way. Later calls through them must do nothing and report nothing
// visible or loaded.
TEST(AdHandles, OutliveTheirNetworkHarmlessly) {
    BannerView banner;
    Interstitial ad;
    {
        Network net;
        banner = BannerView{net, "b", Position::Bottom};
        ad = Interstitial{net, "i"};
        ad.load();
    }
    banner.show();
    ad.show();
    EXPECT_FALSE(banner.visible());
    EXPECT_FALSE(ad.is_loaded());
}

TEST_F(Ads, RecordsTheCallsInOrder) {
    net.start("fenu-app-0001");
    BannerView banner{net, "b", Position::Bottom};
    banner.load();
    count_rewards();
    video.load("coins");
    run(settings.load_delay);
    banner.show();
    video.show();
    net.finish_showing();
    net.update(frame);
    // Both loads start before the first update and finish in the same frame, with the banner
    // listed first. The reward line comes last because it is written by the update after
    // finish_showing(). Comparing the whole list also catches extra lines, and subscribing adds
    // none.
    const std::vector<std::string> want = {
        "start app=fenu-app-0001",   "banner.load unit=b bottom",   "rewarded.load unit=coins",
        "banner.loaded unit=b",      "rewarded.loaded unit=coins",  "banner.show unit=b",
        "rewarded.show unit=coins",  "rewarded.watched unit=coins", "rewarded.closed unit=coins",
        "reward unit=coins coins 1",
    };
    EXPECT_EQ(net.calls(), want);
}

} // namespace
