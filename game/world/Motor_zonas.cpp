#include "game/world/Motor_zonas.h"

#include "engine/audio/Audio.h"
#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "game/core/Claves.h"
#include "game/core/Etiquetas.h"
#include "game/missions/Misiones.h"
#include "game/settings/Sonido_fondo.h"
#include "game/store/Store.h"
#include "game/world/Pieza.h"

#include <string>
#include <string_view>

namespace {

using Plantilla = engine::Ref<engine::Object> Motor_zonas::*;

// The four maps sold in the store: only a stored 2 (bought) lets the template in.
struct Mapa_comprado {
    std::string_view clave;
    int Store::*campo;
    Plantilla plantilla;
};
constexpr Mapa_comprado mapas_comprados[] = {
    {clave::bosque_azul_2_compra, &Store::bosque_azul_2_compra, &Motor_zonas::bosque_azul_2_go},
    {clave::bosque_morado_2_compra, &Store::bosque_morado_2_compra,
     &Motor_zonas::bosque_morado_2_go},
    {clave::bosque_seco_2_compra, &Store::bosque_seco_2_compra, &Motor_zonas::bosque_seco_2_go},
    {clave::volcan_compra, &Store::volcan_compra, &Motor_zonas::volcan_1_go},
};
constexpr int mapa_comprado = 2;

// Templates unlocked by the player level, in the order they are tested.
struct Zona_por_nivel {
    Plantilla plantilla;
    int nivel;
};
constexpr Zona_por_nivel zonas_por_nivel[] = {
    {&Motor_zonas::bosque_seco_1_go, 3},  {&Motor_zonas::bosque_morado_1_go, 7},
    {&Motor_zonas::bosque_azul_1_go, 12}, {&Motor_zonas::playa_1_go, 20},
    {&Motor_zonas::montana_1_go, 25},     {&Motor_zonas::desierto_1_go, 30},
    {&Motor_zonas::hielo_1_go, 40},       {&Motor_zonas::bosque_oscuro_1_go, 50},
};

constexpr float velocidad_inicial = 8;
// Consecutive zones overlap a little so no seam opens between their ground blocks.
constexpr float solape_zonas = 0.13f;
// The limit sits just left of the screen so a zone is gone from view before it is recycled.
constexpr float margen_pantalla = 0.5f;

std::string nombre_zona(int n) {
    return "Zona" + std::to_string(n);
}

} // namespace

void Motor_zonas::on_create() {
    Deshabilitar_mapas();
}

void Motor_zonas::on_start() {
    Inicio_juego();
}

void Motor_zonas::Deshabilitar_mapas() {
    // The gating uses the stored level even when the missions component is missing.
    const int nivel = engine::prefs().get_int(clave::nivel);
    engine::guarded([&] { Misiones_script->nivel = nivel; });

    for (const auto& mapa : mapas_comprados) {
        const int valor = engine::prefs().get_int(mapa.clave);
        engine::guarded([&] { (*Store_script).*mapa.campo = valor; });
        if (valor != mapa_comprado)
            engine::guarded([&] { (this->*mapa.plantilla)->set_active(false); });
    }
    for (const auto& zona : zonas_por_nivel)
        if (nivel < zona.nivel)
            engine::guarded([&] { (this->*zona.plantilla)->set_active(false); });
}

void Motor_zonas::Inicio_juego() {
    engine::guarded([&] { bg_final_go->set_active(false); });
    velocidad = velocidad_inicial;
    engine::guarded([&] { medir_pantalla(); });
    Busca_zonas();
}

void Motor_zonas::medir_pantalla() {
    const engine::Vec2 esquina = micamara->screen_to_world({0, 0});
    limite_pantalla = {esquina.x - margen_pantalla, 0};
}

void Motor_zonas::Busca_zonas() {
    contenedor_zonas_array.clear();
    int i = 0;
    for (engine::Object* plantilla : engine::world().find_all_with_tag(core::tag_zona)) {
        contenedor_zonas_array.emplace_back(*plantilla);
        // Without a parking object the template stays where it is; it is parked all the same.
        engine::guarded([&] { plantilla->set_parent(&*contenedor_zonas_go, true); });
        plantilla->set_active(false);
        plantilla->set_name("Zona_off_" + std::to_string(i++));
    }
    Crear_zonas();
}

void Motor_zonas::Crear_zonas() {
    // An empty pool has nothing to draw from: no zone is created and the chain simply ends.
    if (contenedor_zonas_array.empty()) return;
    ++contador_zona;
    numero_selector_zona =
        engine::random().range(0, static_cast<int>(contenedor_zonas_array.size()));
    engine::Object& zona = engine::clone(*contenedor_zonas_array[numero_selector_zona]);
    zona.set_active(true);
    zona.set_name(nombre_zona(contador_zona));
    zona.set_parent(&object(), true);
    Posicion_zona();
}

void Motor_zonas::Posicion_zona() {
    Zona_anterior = engine::find(nombre_zona(contador_zona - 1));
    Zona_nueva = engine::find(nombre_zona(contador_zona));
    // Without a previous zone (no "Zona0") the new one keeps its place and nothing is measured.
    engine::guarded([&] {
        Mide_zona();
        const engine::Vec2 anterior = Zona_anterior->position();
        Zona_nueva->set_position({anterior.x + tamaño_zona - solape_zonas, anterior.y});
    });
    salio_pantalla = false;
}

void Motor_zonas::Mide_zona() {
    tamaño_zona = 0;
    for (const engine::Object* hijo : Zona_anterior->children()) {
        if (!hijo->alive() || !hijo->find_component<Pieza>()) continue;
        if (const auto* sprite = hijo->find_component<engine::Sprite>()) {
            const engine::Rect b = sprite->bounds();
            tamaño_zona += b.max.x - b.min.x;
        } else {
            engine::log("Motor_zonas: ground block '" + hijo->name() + "' of '" +
                        Zona_anterior->name() + "' has no sprite; it adds no width");
        }
    }
}

void Motor_zonas::on_frame() {
    if (!incio_juego || juego_terminado) return;
    object().translate({-velocidad * engine::delta_time(), 0});
    // No previous zone (an empty pool, or no "Zona0"): nothing to recycle.
    if (!Zona_anterior) return;
    if (Zona_anterior->position().x + tamaño_zona < limite_pantalla.x && !salio_pantalla) {
        salio_pantalla = true;
        Destruir_zona();
    }
}

void Motor_zonas::Destruir_zona() {
    engine::destroy(*Zona_anterior);
    tamaño_zona = 0;
    Zona_anterior = nullptr;
    Crear_zonas();
}

void Motor_zonas::Juego_terminado_estados() {
    engine::guarded([&] { Oso_go->component<engine::AudioSource>().stop(); });
    engine::guarded([&] { audio_script_fondo->Sonidos_fondo(); });
    engine::guarded([&] { bg_final_go->set_active(true); });
}

void Motor_zonas::Velocidad_juego() {
    velocidad = velocidad_inicial;
}

void Motor_zonas::Borrar_mapas_compra() {
    for (const auto& mapa : mapas_comprados)
        engine::prefs().set_int(mapa.clave, 1);
}

ENGINE_INSPECT(Motor_zonas, contenedor_zonas_go, contenedor_zonas_array, Zona_anterior, Zona_nueva,
               tamaño_zona, limite_pantalla, salio_pantalla, micamara, velocidad, incio_juego,
               juego_terminado, Oso_go, audio_script_fondo, bg_final_go, Store_script,
               bosque_azul_1_go, bosque_azul_2_go, bosque_morado_1_go, bosque_morado_2_go,
               bosque_seco_1_go, bosque_seco_2_go, bosque_oscuro_1_go, desierto_1_go, montana_1_go,
               hielo_1_go, volcan_1_go, playa_1_go, Misiones_script);
ENGINE_ACTIONS(Motor_zonas, Velocidad_juego, Borrar_mapas_compra);
