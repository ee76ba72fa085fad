/*
 * Simulates an advert network inside the process: a load succeeds or fails by a random draw, and
 * an advert on screen is a timer with a unit name. Core holds the state, and the banner,
 * interstitial, rewarded video and network classes forward their calls to it. Time passes only in
 * update(), which ends loads, moves the clock of the advert on screen and then runs queued
 * callbacks. A full-screen advert therefore goes through load, updates until it is Loaded, show,
 * and then finish or close. Actions also leave a line of text in a call record.
 */
#include "engine/ads/Ads.h"

#include "engine/core/Missing.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>

namespace engine::ads {

// Copies the four values that the game settings carry; the reward keeps the default of
// NetworkSettings.
NetworkSettings NetworkSettings::from(const Settings& settings) {
    NetworkSettings out;
    out.fill = settings.ad_fill;
    out.load_delay = settings.ad_load_delay;
    out.video_length = settings.ad_video_length;
    out.interstitial_length = settings.ad_interstitial_length;
    return out;
}

namespace detail {
namespace {

// Times add up frame by frame; without a little slack thirty frames of 1/60 s can fall just
// short of half a second.
constexpr double slack = 1e-9;

enum class Kind { Banner, Interstitial, Rewarded };

const char* kind_name(Kind kind) {
    switch (kind) {
    case Kind::Banner:
        return "banner";
    case Kind::Interstitial:
        return "interstitial";
    case Kind::Rewarded:
        return "rewarded";
    }
    return "?";
}

// to_chars without a precision writes the shortest text that reads back as the same value,
// whatever the locale, so 0.5 gives "0.5". The 32 characters are enough for any double in that
// form.
std::string number_text(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

void check_settings(const NetworkSettings& s) {
    // Written so that NaN fails every test.
    if (!(s.fill >= 0 && s.fill <= 1))
        throw std::invalid_argument("ad fill must be between 0 and 1");
    // Infinity passes the comparison, so it needs its own test: with an infinite delay a load
    // would never end.
    if (!(s.load_delay >= 0) || !std::isfinite(s.load_delay))
        throw std::invalid_argument("ad load delay must be a number of seconds, 0 or more");
    if (!(s.video_length > 0) || !std::isfinite(s.video_length))
        throw std::invalid_argument("ad video length must be a number of seconds above 0");
    if (!(s.interstitial_length > 0) || !std::isfinite(s.interstitial_length))
        throw std::invalid_argument("ad interstitial length must be a number of seconds above 0");
}

// The load state common to all three kinds of advert. The outcome is settled in fills when the
// load begins, but shows in state only once the delay has passed.
struct Slot {
    Kind kind;
    std::string unit;
    State state = State::Idle;
    double waited = 0; // seconds since the load began
    bool fills = false;
};

struct Ad {
    Slot slot;
    Position position = Position::Top; // banners only
    bool shown = false;                // banners only: visible as soon as loaded
};

struct Subscription {
    int id;
    RewardedVideo::Handler handler;
    std::function<bool()> alive;
};

} // namespace

class Core {
public:
    Core(const NetworkSettings& settings, uint64_t seed)
        : settings_(settings), rng_(seed), rewarded_{Kind::Rewarded, {}} {
        // Throws out of the constructor on bad settings, so no network exists with values that the
        // timing code can't handle.
        check_settings(settings_);
    }

    void record(std::string line) { calls_.push_back(std::move(line)); }
    const std::vector<std::string>& calls() const { return calls_; }
    void clear_calls() { calls_.clear(); }
    // Overrides the random draw for every later load. A load already under way keeps the outcome
    // it drew when it began.
    void set_fill(bool fill) {
        forced_fill_ = fill;
        record(fill ? "network.fill" : "network.fail");
    }

    void start(const std::string& app_id) { record("start app=" + app_id); }
    // The callback never runs inside start(): it is queued and gets status 0 in a later update().
    // An empty callback leaves only the record line.
    void start(std::function<void(int)> on_done) {
        record("start (callback)");
        if (!on_done) return;
        due_.push_back([this, on_done = std::move(on_done)] {
            record("start.done status=0");
            guarded([&] { on_done(0); });
        });
    }

    // Banners and interstitials.
    int add(Kind kind, std::string unit, Position position) {
        // Ids count up from 1 and aren't reused, so an old id can't reach a newer ad, and 0 is
        // free to mean "no ad" in Handle.
        const int id = next_ad_id_++;
        ads_.emplace(id, Ad{Slot{kind, std::move(unit)}, position});
        return id;
    }
    // Leaves showing_ alone, so an interstitial already on screen stays there after its ad is
    // removed. An unknown id does nothing.
    void remove(int id) {
        const auto it = ads_.find(id);
        if (it == ads_.end()) return;
        record(describe("destroy", it->second.slot));
        ads_.erase(it);
    }
    // The pointer stays valid while other ads come and go, since map nodes don't move, but not
    // after this ad is removed.
    Ad* find(int id) {
        const auto it = ads_.find(id);
        return it == ads_.end() ? nullptr : &it->second;
    }
    const Ad* find(int id) const {
        const auto it = ads_.find(id);
        return it == ads_.end() ? nullptr : &it->second;
    }

    void load(int id) {
        Ad* ad = find(id);
        if (!ad) return;
        const bool banner = ad->slot.kind == Kind::Banner;
        begin_load(ad->slot, !banner ? "" : ad->position == Position::Top ? " top" : " bottom");
    }
    // Works in any load state: showing a banner before it has loaded makes it appear when the load
    // succeeds.
    void set_shown(int id, bool shown) {
        Ad* ad = find(id);
        if (!ad) return;
        ad->shown = shown;
        record(describe(shown ? "show" : "hide", ad->slot));
    }
    void show_interstitial(int id) {
        if (Ad* ad = find(id)) open(ad->slot, Showing::Kind::Interstitial);
    }

    // The rewarded video.
    const Slot& rewarded() const { return rewarded_; }
    // There is a single rewarded slot, so loading again replaces its unit and restarts the wait,
    // even if an advert was loaded and ready.
    void load_rewarded(const std::string& unit) {
        rewarded_.unit = unit;
        begin_load(rewarded_, "");
    }
    void show_rewarded() { open(rewarded_, Showing::Kind::Rewarded); }

    // An empty alive means the subscription lasts until unsubscribe(); otherwise it is asked
    // before each delivery.
    int subscribe(RewardedVideo::Handler handler, std::function<bool()> alive) {
        if (!handler) throw std::invalid_argument("reward handler is empty");
        const int id = next_subscription_id_++;
        subscriptions_.push_back({id, std::move(handler), std::move(alive)});
        return id;
    }
    void unsubscribe(int id) {
        std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
    }

    // The advert on screen.
    const std::optional<Showing>& showing() const { return showing_; }
    // Counts the advert as watched whatever its elapsed time; press_close() is the caller that
    // checks it. The reward is only queued here, so the record reads watched, closed, and then
    // reward in a later update.
    void finish_showing() {
        if (!showing_) return record("finish (nothing on screen)");
        const Showing ended = *std::exchange(showing_, std::nullopt);
        if (ended.kind == Showing::Kind::Rewarded) {
            record("rewarded.watched unit=" + ended.unit);
            due_.push_back([this, unit = ended.unit] { deliver_reward(unit); });
        }
        record(closed(ended));
    }
    // Ends the advert without a reward. For a rewarded video the line gets " early", which tells
    // it apart from one that was finished.
    void close_showing() {
        if (!showing_) return record("close (nothing on screen)");
        const Showing ended = *std::exchange(showing_, std::nullopt);
        record(closed(ended) + (ended.kind == Showing::Kind::Rewarded ? " early" : ""));
    }

    std::vector<BannerInfo> visible_banners() const {
        std::vector<BannerInfo> out;
        for (const auto& [id, ad] : ads_)
            if (banner_visible(ad)) out.push_back({ad.slot.unit, ad.position});
        return out;
    }
    // Loading a shown banner again hides it until the new load succeeds, because its state leaves
    // Loaded.
    static bool banner_visible(const Ad& ad) {
        return ad.slot.kind == Kind::Banner && ad.shown && ad.slot.state == State::Loaded;
    }

    void update(double dt) {
        // A negative or NaN step counts as no time, yet the queued callbacks still run.
        if (!(dt > 0)) dt = 0;
        for (auto& [id, ad] : ads_)
            advance(ad.slot, dt);
        advance(rewarded_, dt);
        if (showing_) {
            showing_->elapsed += dt;
            // Stops the clock at exactly the length. The advert stays on screen until it is
            // finished or closed; time alone doesn't end it.
            if (showing_->elapsed + slack >= showing_->length) showing_->elapsed = showing_->length;
        }
        // Only what was queued before this update: anything a delivery queues waits for the
        // next one. Popping first keeps the rest queued if a delivery throws.
        for (auto count = due_.size(); count > 0 && !due_.empty(); --count) {
            // Moved into a local, so the task outlives its place in the queue while it runs.
            auto task = std::move(due_.front());
            due_.pop_front();
            task();
        }
    }

private:
    static std::string closed(const Showing& ad) {
        const char* kind = ad.kind == Showing::Kind::Rewarded ? "rewarded" : "interstitial";
        return std::string(kind) + ".closed unit=" + ad.unit;
    }
    static std::string describe(std::string_view action, const Slot& slot) {
        return std::string(kind_name(slot.kind)) + "." + std::string(action) + " unit=" + slot.unit;
    }

    bool draw_fill() {
        // A forced outcome uses no random number, so the seeded sequence stays where it was.
        if (forced_fill_) return *forced_fill_;
        // 53 random bits give a value in [0, 1), so fill 1 always fills and fill 0 never does.
        const double draw = static_cast<double>(rng_.next_u64() >> 11) * 0x1.0p-53;
        return draw < settings_.fill;
    }

    // Can be called in any state and starts the wait afresh. The draw comes before the test for an
    // empty unit, so a request without a unit still uses up a random number and later loads draw
    // the same values either way.
    void begin_load(Slot& slot, std::string_view where) {
        record(describe("load", slot) + std::string(where));
        slot.state = State::Loading;
        slot.waited = 0;
        // An ad request without a unit is refused by the network.
        slot.fills = draw_fill() && !slot.unit.empty();
    }

    // Even with a delay of 0 a load ends in an update, not in the load call itself. With a delay
    // of 0.5 and steps of 1/60 it ends on the thirtieth update. A failed slot stays Failed until
    // it is loaded again.
    void advance(Slot& slot, double dt) {
        if (slot.state != State::Loading) return;
        slot.waited += dt;
        if (slot.waited + slack < settings_.load_delay) return;
        slot.state = slot.fills ? State::Loaded : State::Failed;
        record(describe(slot.fills ? "loaded" : "failed", slot));
    }

    void open(Slot& slot, Showing::Kind kind) {
        if (slot.state != State::Loaded) return record(describe("show", slot) + " (not loaded)");
        // The slot stays Loaded when another advert is in the way, so the same advert can be shown
        // later without a new load.
        if (showing_) return record(describe("show", slot) + " (busy)");
        record(describe("show", slot));
        const double length = kind == Showing::Kind::Rewarded ? settings_.video_length
                                                              : settings_.interstitial_length;
        showing_ = Showing{kind, slot.unit, 0, length};
        // A loaded advert is good for one showing; the next needs another load, which can already
        // run while this one is on screen.
        slot.state = State::Idle;
    }

    // Calls the handlers in the order they subscribed. One added during the delivery isn't in the
    // copy and waits for the next reward.
    void deliver_reward(const std::string& unit) {
        const Reward& reward = settings_.reward;
        record("reward unit=" + unit + " " + reward.type + " " + number_text(reward.amount));
        // A copy, since handlers may subscribe and unsubscribe while this runs.
        const std::vector<Subscription> now = subscriptions_;
        for (const Subscription& s : now) {
            // Looks in the live list, so a handler removed by an earlier one in this same round
            // isn't called.
            const bool still_subscribed =
                std::any_of(subscriptions_.begin(), subscriptions_.end(),
                            [&](const Subscription& t) { return t.id == s.id; });
            if (!still_subscribed) continue;
            if (s.alive && !s.alive()) {
                // A subscriber whose owner is gone is dropped for good here, so the list doesn't
                // keep dead entries after a reward.
                unsubscribe(s.id);
                continue;
            }
            guarded([&] { s.handler(reward); });
        }
    }

    NetworkSettings settings_;
    Random rng_;
    // Empty until set_fill() is called; while empty, the fill rate decides.
    std::optional<bool> forced_fill_;
    std::vector<std::string> calls_;

    std::map<int, Ad> ads_; // ordered by id, so banners list in creation order
    int next_ad_id_ = 1;
    Slot rewarded_;
    // One place for both full-screen kinds, so an interstitial and a rewarded video can't be on
    // screen together. Banners aren't kept here.
    std::optional<Showing> showing_;

    std::vector<Subscription> subscriptions_;
    int next_subscription_id_ = 1;
    // The tasks capture this, which holds because the queue belongs to the same Core and goes with
    // it.
    std::deque<std::function<void()>> due_; // for the next update()
};

Handle& Handle::operator=(Handle&& other) noexcept {
    // Without this test a self-move would remove the handle's own ad. Otherwise the ad held so far
    // is removed before the other's is taken over, and the other is left with id 0.
    if (this != &other) {
        reset();
        core_ = std::move(other.core_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Can be called again without effect: the second time there is no core left to ask. If the network
// has already gone, only the handle's own fields are cleared.
void Handle::reset() {
    if (const auto core = this->core()) core->remove(id_);
    core_.reset();
    id_ = 0;
}

} // namespace detail

using detail::Kind;

// Banners

BannerView::BannerView(Network& network, std::string unit, Position position)
    : handle_(network.core_, network.core_->add(Kind::Banner, std::move(unit), position)) {}

// Does nothing once the banner is destroyed or its network is gone, as with the other calls made
// through a handle.
void BannerView::load() {
    if (const auto core = handle_.core()) core->load(handle_.id());
}
void BannerView::show() {
    if (const auto core = handle_.core()) core->set_shown(handle_.id(), true);
}
void BannerView::hide() {
    if (const auto core = handle_.core()) core->set_shown(handle_.id(), false);
}
void BannerView::destroy() {
    handle_.reset();
}

bool BannerView::visible() const {
    const auto core = handle_.core();
    const detail::Ad* ad = core ? core->find(handle_.id()) : nullptr;
    return ad && detail::Core::banner_visible(*ad);
}
// Idle also stands for an ad that no longer exists, so it can't be told apart from one not yet
// loaded.
State BannerView::state() const {
    const auto core = handle_.core();
    const detail::Ad* ad = core ? core->find(handle_.id()) : nullptr;
    return ad ? ad->slot.state : State::Idle;
}

// Interstitials

Interstitial::Interstitial(Network& network, std::string unit)
    : handle_(network.core_, network.core_->add(Kind::Interstitial, std::move(unit), {})) {}

void Interstitial::load() {
    if (const auto core = handle_.core()) core->load(handle_.id());
}
State Interstitial::state() const {
    const auto core = handle_.core();
    const detail::Ad* ad = core ? core->find(handle_.id()) : nullptr;
    return ad ? ad->slot.state : State::Idle;
}
void Interstitial::show() {
    if (const auto core = handle_.core()) core->show_interstitial(handle_.id());
}
void Interstitial::destroy() {
    handle_.reset();
}

// The rewarded video

void RewardedVideo::load(const std::string& unit) {
    core_.load_rewarded(unit);
}
State RewardedVideo::state() const {
    return core_.rewarded().state;
}
const std::string& RewardedVideo::unit() const {
    return core_.rewarded().unit;
}
void RewardedVideo::show() {
    core_.show_rewarded();
}
int RewardedVideo::subscribe(Handler handler, std::function<bool()> alive) {
    return core_.subscribe(std::move(handler), std::move(alive));
}
void RewardedVideo::unsubscribe(int id) {
    core_.unsubscribe(id);
}

// The network

Network::Network(NetworkSettings settings, uint64_t seed)
    : core_(std::make_shared<detail::Core>(settings, seed)), rewarded_(*core_) {}

Network::~Network() = default;

void Network::start(const std::string& app_id) {
    core_->start(app_id);
}
void Network::start(std::function<void(int)> on_done) {
    core_->start(std::move(on_done));
}

void Network::update(double real_dt) {
    // Held for the call, so a handler that drops the network does not pull it from under us.
    const auto keep = core_;
    keep->update(real_dt);
}

// Returns a copy, so the caller's value doesn't follow later updates and survives the advert's
// end.
std::optional<Showing> Network::showing() const {
    return core_->showing();
}
std::vector<BannerInfo> Network::visible_banners() const {
    return core_->visible_banners();
}
void Network::finish_showing() {
    core_->finish_showing();
}
void Network::close_showing() {
    core_->close_showing();
}
// What the close button does: a completed advert counts as watched and earns its reward, an
// unfinished one closes without it. With nothing on screen it takes the close path, which only
// records that.
void Network::press_close() {
    const auto& on_screen = core_->showing();
    if (on_screen && on_screen->complete())
        finish_showing();
    else
        close_showing();
}
void Network::set_fill(bool fill) {
    core_->set_fill(fill);
}
// Refers to the live record: later calls add lines to it and clear_calls() empties it, so copy it
// to compare before and after.
const std::vector<std::string>& Network::calls() const {
    return core_->calls();
}
void Network::clear_calls() {
    core_->clear_calls();
}

} // namespace engine::ads
