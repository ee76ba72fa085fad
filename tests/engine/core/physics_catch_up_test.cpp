// The fixed physics steps of a frame: a slow frame catches up in several steps, up to eight a
// frame, and the time left over waits for the next frame.
#include "engine/core/Inspect.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Pasos : Behaviour<Pasos> {
    int n = 0;
    void on_physics() override { ++n; }
};
ENGINE_INSPECT(Pasos, n);

TEST(PhysicsCatchUp, StepsPerFrameAndTheTimeCarriedOver) {
    const struct {
        double dt;
        float escala; // time scale
        int pasos;    // steps of that frame
        double dt_siguiente;
        int pasos_siguiente; // steps of the frame after it
    } filas[] = {
        {0.02, 1, 1, 0, 0},        // one step's worth
        {1.0 / 60, 1, 0, 0.01, 1}, // short of a step: it waits, and one more bit makes it
        {0.05, 1, 2, 0.01, 1},     // two steps, and half a step carried
        {0.1, 1, 5, 0, 0},         // a slow frame catches up in full
        {0.5, 1, 5, 0, 0},         // a frame counts 0.1 s at most
        {0.1, 1.6f, 8, 0, 0},      // eight steps still fit in one frame
        {0.1, 2, 8, 0, 2},         // ten due: eight now, the rest the next frame
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(testing::Message() << "dt " << f.dt << " at scale " << f.escala);
        World w;
        w.make_current();
        Pasos& p = w.create("pasos").add<Pasos>();
        w.frame(0);
        ASSERT_EQ(p.n, 0);
        w.set_time_scale(f.escala);
        w.frame(f.dt);
        EXPECT_EQ(p.n, f.pasos);
        w.frame(f.dt_siguiente);
        EXPECT_EQ(p.n - f.pasos, f.pasos_siguiente);
    }
}

} // namespace
