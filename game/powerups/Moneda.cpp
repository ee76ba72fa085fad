#include "game/powerups/Moneda.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "game/core/Etiquetas.h"

void Moneda::on_start() {
    anim_moneda = object().find_component<engine::Animator>();
    a = 0;
}

void Moneda::on_trigger_begin(engine::Object& other) {
    const std::string& t = other.tag();
    // Once the magnet has counted a coin, nothing may make it worth something again: the bear
    // would count it a second time when it arrives.
    const bool vale = object().tag() != tag_no_vale;
    if (t == core::tag_iman_monedas) {
        object().set_tag(tag_no_vale);
        engine::destroy(object());
    }
    // The bear counts the coin itself; under "Inmunidad" the coin stays where it is.
    if (core::recoge_monedas(t)) engine::destroy(object());
    if (vale && t == core::tag_duplicar_monedas) {
        anim_moneda->set_bool("monedas_dobles", true);
        object().set_tag(std::string(core::tag_dinero_doble));
    }
    if (vale && t == core::tag_monedas_normales) {
        anim_moneda->set_bool("monedas_dobles", false);
        object().set_tag(std::string(core::tag_dinero));
    }
    if (other.name() == "Iman" && a == 0) {
        a = 1;
        iman_activo = true;
        punto_iman_go = engine::find("Punto_iman");
    }
    if (vale && t == core::tag_duplicador_2) {
        object().set_tag(std::string(core::tag_dinero_doble));
        anim_moneda->set_bool("monedas_dobles", true);
        anim_moneda->set_bool("moneda_4", false);
    }
    if (vale && t == core::tag_duplicador_4) {
        object().set_tag(std::string(core::tag_dinero_4));
        anim_moneda->set_bool("moneda_4", true);
        anim_moneda->set_bool("monedas_dobles", true);
    }
}

void Moneda::on_frame() {
    if (!iman_activo) return;
    speed = velocidad_iman;
    engine::Object& yo = object();
    yo.set_position(engine::move_towards(yo.position(), punto_iman_go->position(),
                                         speed * engine::delta_time()));
}

ENGINE_INSPECT(Moneda, anim_moneda, iman_activo, a, punto_iman_go, speed);
