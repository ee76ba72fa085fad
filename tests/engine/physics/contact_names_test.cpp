// Who a contact names as "other": a solid contact names the other side's body object (a bear
// touching with its foot is the bear), a trigger contact names the collider's own object.
#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Heard : Behaviour<Heard> {
    std::vector<std::string> others;
    void on_collision_begin(Object& o) override { others.push_back("solid:" + o.name()); }
    void on_trigger_begin(Object& o) override { others.push_back("trigger:" + o.name()); }
};
ENGINE_INSPECT(Heard);

std::vector<std::string> heard_by_floor(bool floor_is_trigger) {
    World w;
    w.make_current();
    Object& bear = w.create("bear");
    bear.set_position({0, 1});
    bear.add<RigidBody>();
    Object& foot = w.create("foot", &bear);
    foot.set_local_position({0, -0.5f});
    foot.add<BoxCollider>(Vec2{0.5f, 0.2f});
    Object& floor = w.create("floor");
    floor.add<BoxCollider>(Vec2{10, 1}).is_trigger = floor_is_trigger;
    auto& heard = floor.add<Heard>();
    for (int i = 0; i < 60; ++i)
        w.frame(1.0 / 60);
    return heard.others;
}
} // namespace

TEST(ContactNames, SolidNamesTheBodyTriggerNamesTheCollider) {
    EXPECT_EQ(heard_by_floor(false), std::vector<std::string>{"solid:bear"});
    EXPECT_EQ(heard_by_floor(true), std::vector<std::string>{"trigger:foot"});
}
