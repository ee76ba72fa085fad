// The maps panel: the four maps for sale and the thirteen map previews.
#include "game/core/Claves.h"
#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/results/Estadisticas_finales.h"

#include <array>

namespace {

constexpr int comprado = 2; // a map key holding 2 lets the map into the run's zone pool

// A map for sale: its flag field and key, its buy button, its price and its message flag.
struct Mapa {
    int Store::*bandera_compra;
    const char* clave;
    engine::Ref<engine::Object> Store::*boton;
    int precio;
    int Store::*bandera_mensaje;
};

constexpr std::array<Mapa, 4> mapas = {{
    {&Store::bosque_azul_2_compra, clave::bosque_azul_2_compra, &Store::Btn_compra_bosque_azul_2,
     25000, &Store::p_c_bosque_azul_2},
    {&Store::bosque_morado_2_compra, clave::bosque_morado_2_compra,
     &Store::Btn_compra_bosque_morado_2, 25000, &Store::p_c_bosque_morado_2},
    {&Store::bosque_seco_2_compra, clave::bosque_seco_2_compra, &Store::Btn_compra_bosque_seco_2,
     25000, &Store::p_c_bosque_seco_2},
    {&Store::volcan_compra, clave::volcan_compra, &Store::Btn_compra_volcan_1, 50000,
     &Store::p_c_volcan_1},
}};

constexpr std::array<engine::Ref<engine::Animator> Store::*, 13> vistas = {
    &Store::bosque_normal_anim,   &Store::bosque_seco_1_anim,   &Store::bosque_seco_2_anim,
    &Store::bosque_azul_1_anim,   &Store::bosque_azul_2_anim,   &Store::bosque_morado_1_anim,
    &Store::bosque_morado_2_anim, &Store::bosque_oscuro_1_anim, &Store::Montana_1_anim,
    &Store::Desierto_1_anim,      &Store::Hielo_1_anim,         &Store::Volcan_1_anim,
    &Store::Playa_1_anim};

} // namespace

void Store::comprar_mapa(int indice) {
    const Mapa& m = mapas[static_cast<size_t>(indice)];
    auto& prefs = engine::prefs();
    // A bought map is never charged again, even if a press still reaches its hidden button.
    if (prefs.get_int(m.clave) == comprado) return;
    Sonido_click();
    // Key and balance are written in this one call and land in the same commit.
    if (!Estadisticas_script->gastar_monedas(static_cast<float>(m.precio))) {
        Pedir_mensaje(m.bandera_mensaje);
        Sin_dinero();
        return;
    }
    prefs.set_int(m.clave, comprado);
    Ocultar_botones_compra();
}

void Store::Comprar_bosque_azul_2() {
    comprar_mapa(0);
}
void Store::Comprar_bosque_morado_2() {
    comprar_mapa(1);
}
void Store::Comprar_bosque_seco_2() {
    comprar_mapa(2);
}
void Store::Comprar_volcan_1() {
    comprar_mapa(3);
}

void Store::Ocultar_botones_compra() {
    auto& prefs = engine::prefs();
    for (const Mapa& m : mapas) {
        this->*m.bandera_compra = prefs.get_int(m.clave);
        if (this->*m.bandera_compra == comprado) (this->*m.boton)->set_active(false);
    }
}

void Store::vista_previa(int indice) {
    engine::Ref<engine::Animator> anim = this->*vistas[static_cast<size_t>(indice)];
    anim->set_int("Cambio_anim", 1);
    // Each press runs its own second; an earlier one may end the preview sooner.
    start_sequence(fin_vista_previa(anim));
}

engine::Sequence Store::fin_vista_previa(engine::Ref<engine::Animator> anim) {
    co_await engine::wait(1.0f);
    anim->set_int("Cambio_anim", 0);
}

void Store::Bosque_animado() {
    vista_previa(0);
}
void Store::Bosque_seco_1_animado() {
    vista_previa(1);
}
void Store::Bosque_seco_2_animado() {
    vista_previa(2);
}
void Store::Bosque_azul_1_animado() {
    vista_previa(3);
}
void Store::Bosque_azul_2_animado() {
    vista_previa(4);
}
void Store::Bosque_morado_1_animado() {
    vista_previa(5);
}
void Store::Bosque_morado_2_animado() {
    vista_previa(6);
}
void Store::Bosque_oscuro_1_animado() {
    vista_previa(7);
}
void Store::Montana_animada() {
    vista_previa(8);
}
void Store::Desierto_animado() {
    vista_previa(9);
}
void Store::Hielo_animado() {
    vista_previa(10);
}
void Store::Volcan_animado() {
    vista_previa(11);
}
void Store::Playa_animado() {
    vista_previa(12);
}

ENGINE_INSPECT(Store, bosque_normal_anim, bosque_seco_1_anim, bosque_seco_2_anim,
               bosque_azul_1_anim, bosque_azul_2_anim, bosque_morado_1_anim, bosque_morado_2_anim,
               bosque_oscuro_1_anim, Montana_1_anim, Desierto_1_anim, Hielo_1_anim, Volcan_1_anim,
               Playa_1_anim);
ENGINE_ACTIONS(Store, Comprar_bosque_azul_2, Comprar_bosque_morado_2, Comprar_bosque_seco_2,
               Comprar_volcan_1, Ocultar_botones_compra, Bosque_animado, Bosque_seco_1_animado,
               Bosque_seco_2_animado, Bosque_azul_1_animado, Bosque_azul_2_animado,
               Bosque_morado_1_animado, Bosque_morado_2_animado, Bosque_oscuro_1_animado,
               Montana_animada, Desierto_animado, Hielo_animado, Volcan_animado, Playa_animado);
