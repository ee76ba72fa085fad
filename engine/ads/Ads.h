#pragma once
// Advertising: banners, interstitials and the shared rewarded video, the way a mobile game calls
// an ad SDK, backed by a simulated ad network so that runs repeat exactly and need no outside
// service.
//
// Nothing happens inside the calls the game makes: loads complete, countdowns run, rewards and
// callbacks arrive only in Network::update(), which the frame loop calls once per frame with the
// real (unscaled) frame time, so adverts keep running while the game is paused. No threads.
//
// Every call is recorded as one line in Network::calls(), e.g. "rewarded.show unit=X", for the
// debug log and the scenario runner.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct Settings;
}

namespace engine::ads {

struct Reward {
    std::string type = "coins";
    double amount = 1;
};

enum class Position { Top, Bottom };

// What an ad object holds. Showing an advert consumes it: the object is Idle again afterwards
// and must be loaded before it can be shown again.
enum class State { Idle, Loading, Loaded, Failed };

struct NetworkSettings {
    double fill = 1;                // 0..1 chance that a load fills
    double load_delay = 0.5;        // seconds (>= 0) of update() time from load to loaded/failed
    double video_length = 5;        // seconds (> 0) a rewarded video runs before it pays out
    double interstitial_length = 3; // seconds (> 0)
    Reward reward;                  // what a rewarded video watched to the end pays

    static NetworkSettings from(const Settings& settings);
};

// The full-screen advert on screen; the front end draws it as a card with a countdown and a
// close button.
struct Showing {
    enum class Kind { Interstitial, Rewarded } kind;
    std::string unit;
    double elapsed = 0; // seconds, stops at length
    double length = 0;
    bool complete() const { return elapsed >= length; }
};

// The standard banner size, in screen points.
inline constexpr int banner_width = 320;
inline constexpr int banner_height = 50;

struct BannerInfo {
    std::string unit;
    Position position;
    int width = banner_width;
    int height = banner_height;
};

class Network;

namespace detail {
class Core;

// Owns one ad object inside the network and removes it when dropped. If the network goes first
// the handle quietly does nothing.
class Handle {
public:
    Handle() = default;
    Handle(std::weak_ptr<Core> core, int id) : core_(std::move(core)), id_(id) {}
    Handle(Handle&& other) noexcept
        : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept;
    ~Handle() { reset(); }

    void reset();
    std::shared_ptr<Core> core() const { return id_ ? core_.lock() : nullptr; }
    int id() const { return id_; }

private:
    std::weak_ptr<Core> core_;
    int id_ = 0;
};
} // namespace detail

// A banner of the standard size. show() before the load completes shows it once it has loaded.
// The default-constructed and the destroyed banner do nothing.
class BannerView {
public:
    BannerView() = default;
    BannerView(Network& network, std::string unit, Position position);

    void load();
    void show();
    void hide();
    void destroy(); // also done when the banner is dropped; a second call does nothing
    bool visible() const;
    State state() const;

private:
    detail::Handle handle_;
};

// A full-screen advert. show() when it has not loaded, or while another advert is on screen,
// does nothing (and is recorded as such).
class Interstitial {
public:
    Interstitial() = default;
    Interstitial(Network& network, std::string unit);

    void load();
    bool is_loaded() const { return state() == State::Loaded; }
    State state() const;
    void show();
    void destroy(); // also done when dropped; a card already on screen stays until closed

private:
    detail::Handle handle_;
};

// The one rewarded video of the network, shared by every screen that offers one: loading a unit
// replaces what it holds, whoever asked. A video watched to the end pays its reward to every
// subscribed handler, once per subscription, in the update() after it closed.
class RewardedVideo {
public:
    using Handler = std::function<void(const Reward&)>;

    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    void load(const std::string& unit);
    bool is_loaded() const { return state() == State::Loaded; }
    State state() const;
    const std::string& unit() const; // the unit last loaded, empty before the first load
    void show();

    // `alive` is asked before each delivery; once it answers false the subscription is dropped,
    // so a handler whose owner has gone never runs. Handlers may subscribe, unsubscribe, load and
    // show while a reward is being delivered; a subscription added then waits for the next one.
    // A handler that throws MissingObject loses that one delivery only. Ids start at 1.
    int subscribe(Handler handler, std::function<bool()> alive = {});
    void unsubscribe(int id); // unknown ids are ignored

private:
    friend class Network;
    explicit RewardedVideo(detail::Core& core) : core_(core) {}
    detail::Core& core_;
};

// The simulated ad network: owns every ad object. The game makes one.
class Network {
public:
    // Throws std::invalid_argument when a setting is out of range. The seed drives the network's
    // own generator, which decides whether each load fills.
    explicit Network(NetworkSettings settings = {}, uint64_t seed = 1);
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    void start(const std::string& app_id);
    // on_done runs in the next update(), never inside start(); status 0 means ready.
    void start(std::function<void(int status)> on_done);

    RewardedVideo& rewarded() { return rewarded_; }
    const RewardedVideo& rewarded() const { return rewarded_; }

    // Advances loads and the countdown on screen, then delivers what earlier calls queued.
    // A negative or NaN dt counts as 0.
    void update(double real_dt);

    std::optional<Showing> showing() const;
    std::vector<BannerInfo> visible_banners() const; // in creation order

    // The advert on screen was watched to the end: a rewarded video queues its reward for the
    // next update(). The advert closes either way.
    void finish_showing();
    // Closed before the end: no reward.
    void close_showing();
    // The card's close button: finish once the countdown is over, close before.
    void press_close();

    // From now on every load fails (false) or fills (true), whatever the fill chance. Loads
    // already under way keep the outcome decided when they started.
    void set_fill(bool fill);

    const std::vector<std::string>& calls() const;
    void clear_calls();

private:
    friend class BannerView;
    friend class Interstitial;

    std::shared_ptr<detail::Core> core_;
    RewardedVideo rewarded_;
};

} // namespace engine::ads
