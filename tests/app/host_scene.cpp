// A small scene for the scenario runner's own tests: a component with fields of every printed
// kind, two actions, a button on a canvas, a hidden panel, a template to spawn and a rewarded
// video to watch.
#include "app/App.h"
#include "engine/ads/Ads.h"
#include "engine/core/Inspect.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widgets.h"

namespace {

using namespace engine;

// Input counters are filled by on_frame, count by the actions and rewards by the video's callback.
// Reset clears count alone, so taps, key frames, swipes and rewards keep adding up for the life of
// the component.
struct Probe : Behaviour<Probe> {
    int count = 0;
    float speed = 1.5f;
    std::string label_text = "hola";
    bool flag = false;
    int taps = 0;
    int key_frames = 0;
    int rewards = 0;
    int swipe_moves = 0;
    float swipe_dy = 0;
    Ref<Text> label;
    Ref<Object> panel;
    Ref<Button> button;
    Ref<Animator> anim;

    void on_frame() override {
        auto& in = input();
        if (in.mouse_button_down(0)) ++taps;
        if (in.key("Up")) ++key_frames;
        // Two fingers moving in one frame add two to swipe_moves, and their deltas sum with sign:
        // +5 and -5 leave swipe_dy unchanged.
        for (auto& t : in.touches())
            if (t.phase == TouchPhase::Moved) ++swipe_moves, swipe_dy += t.delta.y;
        // label is followed without a check, so build_probe must bind it before the first frame
        // runs.
        label->text = "count " + std::to_string(count);
    }
    void Add() { ++count; }
    void Reset() { count = 0; }
    void Show_panel() { panel->set_active(true); }
    void Watch_video() {
        auto& video = world().ads().rewarded();
        // Returning before subscribe means a call made too early leaves no handler behind and
        // rewards unchanged.
        if (!video.is_loaded()) return;
        // The reward handler holds a raw this, so the second lambda copies the object's life token
        // and can still answer after the component is gone.
        video.subscribe([this](const ads::Reward&) { ++rewards; },
                        [life = object().life()] { return life->alive; });
        video.show();
    }
    void on_start() override { world().ads().rewarded().load("probe-video"); }
};
ENGINE_INSPECT(Probe, count, speed, label_text, flag, taps, key_frames, rewards, swipe_moves,
               swipe_dy, label, panel, button, anim);
ENGINE_INSPECT(Slider, value);
// Targets name these as text, such as "Probe.Add" in build_probe, so the compiler won't catch a
// renamed method there.
ENGINE_ACTIONS(Probe, Add, Reset, Show_panel, Watch_video);

void build_probe(World& w) {
    Object& cam = w.create("Main Camera");
    cam.add<Camera>().size = 5;

    Object& probe = w.create("Probe");
    auto& p = probe.add<Probe>();
    auto& anim = probe.add<Animator>();
    anim.set_int("btn_play", 3);
    anim.set_bool("rodar", false);
    p.anim = Ref<Animator>(anim);

    Object& canvas = w.create("Canvas");
    canvas.add<Canvas>();
    Object& label = w.create("Label", &canvas);
    label.set_local_position({640, 600});
    p.label = Ref<Text>(label.add<Text>());

    Object& btn = w.create("Boton", &canvas);
    btn.set_local_position({640, 100});
    auto& b = btn.add<Button>();
    b.size = {200, 80};
    b.add_action("Probe.Add", probe.ref());
    p.button = Ref<Button>(b);

    Object& locked = w.create("Bloqueado", &canvas);
    locked.set_local_position({100, 100});
    locked.add<Button>().interactable = false;

    Object& slider = w.create("Volumen", &canvas);
    slider.set_local_position({640, 300});
    auto& sl = slider.add<Slider>();
    // Slider changes run the same action as Boton, so count mixes both: one press and one change
    // give "count 2" on the label.
    sl.on_change.push_back({probe.ref(), "Probe.Add"});

    Object& panel = w.create("Panel", &canvas);
    panel.set_active(false);
    p.panel = panel.ref();

    Object& coin = w.create_template("coin");
    coin.set_tag("dinero");
    coin.add<Sprite>().look = "coin_1";
    w.register_spawn("dinero", coin);
}

// The lambda runs while static objects are initialised, so both scenes are registered before main
// calls app::run.
const bool registered = [] {
    register_scene("Probe", build_probe);
    register_scene("Probe2", [](World& w) { w.create("Second"); });
    return true;
}();

} // namespace

int main(int argc, char** argv) {
    // Nothing leaves the machine: the connectivity probe, asked from start-up on, asks a local
    // port where nothing listens unless a test's settings name another address.
    engine::Settings defaults;
    defaults.probe_url = "https://127.0.0.1:9/";
    return app::run(argc, argv, defaults);
}
