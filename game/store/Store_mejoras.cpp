// The upgrade ladder of the store screen: every frame it rebuilds each line's price, effect
// value, labels and level bar from the stored level, and writes the effect keys the play scene
// reads. It keeps no state of its own, so a level changed by anything shows on the next frame.
#include "game/store/Store_mejoras.h"

#include "engine/core/Inspect.h"
#include "engine/core/Missing.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/settings/Idioma.h"
#include "game/store/Store_textos.h"

#include <string>

namespace mejoras {

using S = Store;

const std::array<Linea, 9> lineas{{
    {"n_escudo", &S::n_escudo, &S::v_escudo, clave::t_escudo, &S::t_escudo, &S::txt_t_escudo,
     &S::txt_boton_escudo, Escalera::duracion},
    {"n_tesoro", &S::n_tesoro, &S::v_tesoro, clave::t_tesoro, &S::t_tesoro, &S::txt_t_tesoro,
     &S::txt_boton_tesoro, Escalera::tesoro},
    {"n_moneda_doble", &S::n_moneda_doble, &S::v_moneda_doble, clave::t_moneda_doble,
     &S::t_moneda_doble, &S::txt_t_moneda_dobles, &S::txt_boton_moneda_dobles, Escalera::duracion},
    {"n_capa", &S::n_capa, &S::v_capa, clave::t_capa, &S::t_capa, &S::txt_t_capa,
     &S::txt_boton_capa, Escalera::capa},
    {"n_estrella", &S::n_estrella, &S::v_estrella, clave::t_estrella, &S::t_estrella,
     &S::txt_t_estrella, &S::txt_boton_estrella, Escalera::duracion},
    {"n_doble_salto", &S::n_doble_salto, &S::v_doble_salto, clave::t_doble_salto, &S::t_doble_salto,
     &S::txt_t_doble_salto, &S::txt_boton_doble_salto, Escalera::duracion},
    {"n_iman", &S::n_iman, &S::v_iman, clave::t_iman, &S::t_iman, &S::txt_t_iman,
     &S::txt_boton_iman, Escalera::duracion},
    {"n_bomba", &S::n_bomba, &S::v_bomba, clave::t_bomba, &S::t_bomba, &S::txt_t_bomba,
     &S::txt_boton_bomba, Escalera::duracion},
    {"n_miel", &S::n_miel, &S::v_miel, clave::t_miel, &S::t_miel, &S::txt_miel, &S::txt_btn_miel,
     Escalera::miel},
}};

namespace {

// Next price by level 0..6, the same for every line.
constexpr std::array<int, 7> precios{500, 2500, 10000, 25000, 100000, 150000, 200000};

// Effect value by level 0..7.
constexpr std::array<int, 8> valores_duracion{0, 2, 5, 8, 13, 20, 25, 30};
constexpr std::array<int, 8> valores_capa{-4, -2, 1, 4, 7, 10, 15, 20};
constexpr std::array<int, 8> valores_tesoro{10, 25, 50, 75, 100, 150, 200, 250};
constexpr std::array<int, 8> valores_miel{55, 53, 50, 47, 44, 40, 35, 30};

// The timed power-ups last this long before any upgrade.
constexpr int duracion_base = 10;

using Segmento = engine::Ref<engine::Object> Store::*;

// nivel_S_L: segment S (1..7) of line L (1..9), at [S - 1][L - 1].
#define FENU_SEGMENTOS(s)                                                                          \
    {                                                                                              \
        &S::nivel_##s##_1, &S::nivel_##s##_2, &S::nivel_##s##_3, &S::nivel_##s##_4,                \
            &S::nivel_##s##_5, &S::nivel_##s##_6, &S::nivel_##s##_7, &S::nivel_##s##_8,            \
            &S::nivel_##s##_9                                                                      \
    }
const std::array<std::array<Segmento, 9>, 7> segmentos{{
    FENU_SEGMENTOS(1),
    FENU_SEGMENTOS(2),
    FENU_SEGMENTOS(3),
    FENU_SEGMENTOS(4),
    FENU_SEGMENTOS(5),
    FENU_SEGMENTOS(6),
    FENU_SEGMENTOS(7),
}};
#undef FENU_SEGMENTOS

constexpr int linea_miel = 8; // index of the honey line

void encender(Store& s, int segmento, int linea, bool lit) {
    (s.*segmentos[segmento - 1][linea])->set_active(lit);
}

// The level bar. The first eight lines set segments 1..5 each frame but only ever light 6 and 7;
// the honey bar only lights. Whatever is lit beyond that stays lit until the screen is created
// again, which hides all 63.
void poner_segmentos(Store& s, int linea, int nivel) {
    if (linea == linea_miel) {
        for (int seg = 1; seg <= nivel; ++seg)
            encender(s, seg, linea, true);
        return;
    }
    for (int seg = 1; seg <= 5; ++seg)
        encender(s, seg, linea, seg <= nivel);
    if (nivel >= 6) encender(s, 6, linea, true);
    if (nivel == 7) encender(s, 7, linea, true);
}

void actualizar_linea(Store& s, int indice, int idioma_n) {
    const Linea& l = lineas[indice];
    const int nivel = s.*l.nivel;
    const std::optional<int> valor = valor_efecto(l.escalera, nivel);
    if (!valor) return; // a level outside the ladder leaves the line as loaded
    poner_segmentos(s, indice, nivel);
    if (const auto precio = precio_siguiente(nivel)) s.*l.precio = *precio;
    s.*l.efecto = *valor;
    engine::prefs().set_int(l.clave_efecto, *valor);
    // The screen's copy keeps the shown value; the key keeps the ladder value.
    s.*l.efecto = valor_mostrado(l.escalera, *valor);
    (s.*l.txt_valor)->text = std::to_string(s.*l.efecto);
    if (nivel < nivel_tope)
        (s.*l.txt_precio)->text = std::to_string(s.*l.precio);
    else
        store_textos::poner(s.*l.txt_precio, store_textos::vendido, idioma_n);
}

} // namespace

std::optional<int> precio_siguiente(int nivel) {
    if (nivel < 0 || nivel >= nivel_tope) return std::nullopt;
    return precios[static_cast<size_t>(nivel)];
}

std::optional<int> valor_efecto(Escalera e, int nivel) {
    if (nivel < 0 || nivel > nivel_tope) return std::nullopt;
    const auto i = static_cast<size_t>(nivel);
    switch (e) {
    case Escalera::duracion:
        return valores_duracion[i];
    case Escalera::capa:
        return valores_capa[i];
    case Escalera::tesoro:
        return valores_tesoro[i];
    case Escalera::miel:
        return valores_miel[i];
    }
    return std::nullopt;
}

int valor_mostrado(Escalera e, int valor) {
    const bool temporizado = e == Escalera::duracion || e == Escalera::capa;
    return temporizado ? valor + duracion_base : valor;
}

int efecto_guardado(std::string_view clave) {
    // The store screen writes the effect keys only while it runs, so before it first ran a
    // missing key stands for the level the player has: 0. The first run then plays like the rest.
    const auto& prefs = engine::prefs();
    if (prefs.has_key(clave)) return prefs.get_int(clave);
    for (const Linea& l : lineas)
        if (clave == l.clave_efecto) return valor_efecto(l.escalera, 0).value_or(0);
    return 0;
}

} // namespace mejoras

void Store::Valor_botones() {
    using namespace mejoras;
    auto& prefs = engine::prefs();
    // Outside the guard: without the language component the frame's step ends here.
    Idioma_script->idioma_n = prefs.get_int(clave::idioma_n);
    for (const Linea& l : lineas) {
        this->*l.nivel = prefs.get_int(l.clave_nivel);
        this->*l.efecto = efecto_guardado(l.clave_efecto);
    }
    const int idioma_n = Idioma_script->idioma_n;
    // A missing segment or label ends this frame's lines there; the next frame tries again.
    engine::guarded([&] {
        for (size_t i = 0; i < lineas.size(); ++i)
            actualizar_linea(*this, static_cast<int>(i), idioma_n);
    });
}

ENGINE_INSPECT(Store, txt_boton_escudo, txt_boton_tesoro, txt_boton_moneda_dobles, txt_boton_capa,
               txt_boton_estrella, txt_boton_doble_salto, txt_boton_iman, txt_boton_bomba,
               txt_btn_miel, txt_t_escudo, txt_t_tesoro, txt_t_moneda_dobles, txt_t_capa,
               txt_t_estrella, txt_t_doble_salto, txt_t_iman, txt_t_bomba, txt_miel);
