#pragma once
// The sky: one of three phases (day, sunset, night with its star sets), read from the stored
// "animacion_cielo" that the bear steps at zone markers and draws anew after every run. The sky
// shows the stored phase when it starts and whenever the bear leaves its trigger (the band the
// bear runs in, which a jump leaves), and keeps re-applying it for 2.5 seconds after each, so a
// phase stored in that window shows at once. The beach water follows it while that window is
// open.
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/time/Sequence.h"

class cielo final : public engine::Behaviour<cielo> {
public:
    engine::Ref<engine::Object> estrellas_1; // first star set
    engine::Ref<engine::Object> estrellas_2; // second star set
    engine::Ref<engine::Animator> anim;      // its own: int "cielo" is the phase shown
    int anim_cielo = 0;                      // the phase last read
    int estrellas = 0;                       // the star pattern last applied, 1..4
    int act = 0;                             // 1 while the re-application window is open
    bool agua_playa = false;                 // the beach water follows the sky while this is true

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_trigger_end(engine::Object& other) override;

    // The stored phase with the stored star pattern.
    void Cmbiar_animacion_cielo();
    // The stored phase with a newly drawn star pattern, and the window opened.
    void Cambiar_animacion();
    // Closes the window 2.5 seconds after it began.
    engine::Sequence Cambiar_cielo();

    // Star patterns: 1 the first set on, 2 the second on (the other one as it was), 3 both on,
    // 4 both off; any other leaves both as they are.
    static void aplicar_estrellas(int patron, engine::Object* uno, engine::Object* dos);

private:
    void fase(bool estrellas_nuevas);
};
