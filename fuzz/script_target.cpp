// The scenario script parser and runner on arbitrary text, against a small scene with a button,
// a slider, inspected fields and a template with a physics body. A scene component asks the
// world to quit after a few frames, so "frames" and "seconds" stay cheap; every other command
// still runs. A script may only end in 0, 1 or 2.
#include "fuzz/Target.h"

#include "app/Runner.h"
#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using namespace engine;

struct Fuzz_probe : Behaviour<Fuzz_probe> {
    int frames = 0;
    int count = 0;
    float speed = 1;
    Vec2 place;
    std::string label;
    bool flag = false;

    void on_frame() override {
        if (++frames > 30) world().quit();
    }
    void Add() { ++count; }
};
ENGINE_INSPECT(Fuzz_probe, frames, count, speed, place, label, flag);
ENGINE_ACTIONS(Fuzz_probe, Add);

void build(World& w) {
    Object& probe = w.create("Probe");
    probe.add<Fuzz_probe>();
    Object& boton = w.create("Boton");
    boton.add<Button>().add_action("Fuzz_probe.Add", probe.ref());
    w.create("Barra").add<Slider>();
    Object& suelo = w.create("Suelo");
    suelo.add<BoxCollider>(Vec2{20, 1});
    Object& coin = w.create_template("coin");
    coin.set_tag("dinero");
    coin.add<RigidBody>();
    coin.add<BoxCollider>();
    w.register_spawn("dinero", coin);
}

const bool registered = [] {
    register_scene("Fuzz", build);
    log_sink().set_echo(false);
    return true;
}();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    world.make_current();
    world.load_scene_now("Fuzz");
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    app::Runner runner(world, 60, out, err);
    const int code = runner.run(in, "fuzz.scn");
    if (code < 0 || code > 2) std::abort();
    for (const auto& line : {"scene Fuzz", "frames 2"}) { // the world still works afterwards
        std::istringstream more(line);
        runner.run(more, "after.scn");
    }
    log_sink().clear();
    return 0;
}
