#pragma once
// The bear's follow point: it keeps its own x and copies the height of `target` (the bear) in
// every physics step, so the bear's pull towards it only ever corrects its place across the
// screen, never its jumps.
#include "engine/core/Object.h"

class Target_oso final : public engine::Behaviour<Target_oso> {
public:
    engine::Ref<engine::Object> target; // the object whose height the follow point copies

    void on_physics() override;
};
