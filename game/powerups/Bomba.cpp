#include "game/powerups/Bomba.h"

#include "engine/core/Inspect.h"
#include "engine/core/Missing.h"
#include "engine/core/World.h"
#include "game/core/Etiquetas.h"
#include "game/settings/Efectos_audio.h"

namespace {
constexpr float retiro_tras_contacto = 1e-4f; // s: the next frame
} // namespace

void Bomba::on_create() {
    bomba = object().find_component<engine::RigidBody>();
}

void Bomba::on_start() {
    bomba->set_velocity({vel_bomba, vel_y});
    if (engine::Object* o = engine::find("Efectos_audio")) {
        audiofx_go = *o;
        audiofx_script = o->find_component<Efectos_audio>();
    }
}

void Bomba::on_frame() {
    // The first request stands: the bomb lives its lifetime from its first frame.
    if (retiro_pedido_) return;
    retiro_pedido_ = true;
    engine::destroy(object(), tiempo_bomba);
}

void Bomba::on_collision_begin(engine::Object& other) {
    const std::string& t = other.tag();
    if (t != core::tag_piedra && t != core::tag_enemigo && t != core::tag_hielo) return;
    // Gone from play at once, but removed only after this contact has reached the hazard too:
    // a contact is not delivered to a side whose other side is already destroyed, and the hazard
    // must still see the bomb to break on it.
    object().set_active(false);
    engine::destroy(object(), retiro_tras_contacto);
    // The blast sound is cosmetic: without the effect player the bomb still goes.
    engine::guarded([&] { audiofx_script->sonido_bomba(); });
}

ENGINE_INSPECT(Bomba, bomba, vel_bomba, vel_y, tiempo_bomba, audiofx_go, audiofx_script);
