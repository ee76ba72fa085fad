#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Tipos.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"

#include <array>
#include <string>

namespace {

// A prize granted into stock: its code, its stock field and the key that mirrors it.
struct Stock {
    int codigo;
    int Store::*campo;
    const char* clave;
};

constexpr std::array<Stock, 9> stocks = {{
    {core::escudo, &Store::c_super_escudo, "c_super_escudo"},
    {core::tesoro, &Store::c_super_tesoro, "c_super_tesoro"},
    {core::duplicador, &Store::c_super_duplicador, "c_super_duplicador"},
    {core::capa, &Store::c_super_capa, "c_super_capa"},
    {core::estrella, &Store::c_super_estrella, "c_super_estrella"},
    {core::doble_salto, &Store::c_super_doble_salto, "c_super_doble_salto"},
    {core::iman, &Store::c_super_iman, "c_super_iman"},
    {core::bomba, &Store::c_super_bomba, "c_super_bomba"},
    {core::premio_corazon, &Store::revive, "revive"},
}};

// Finds a scene object by name; a name that no object has leaves the handle empty.
engine::Ref<engine::Object> buscar(std::string_view nombre) {
    return engine::find(nombre);
}

} // namespace

void Store::on_create() {
    auto& prefs = engine::prefs();
    bosque_azul_2_compra = prefs.get_int("bosque_azul_2_compra");
    bosque_morado_2_compra = prefs.get_int("bosque_morado_2_compra");
    bosque_seco_2_compra = prefs.get_int("bosque_seco_2_compra");
    volcan_compra = prefs.get_int("volcan_compra");
    Btn_compra_bosque_azul_2 = buscar("btn_bosque_azul_2");
    Btn_compra_bosque_morado_2 = buscar("btn_bosque_morado_2");
    Btn_compra_bosque_seco_2 = buscar("btn_bosque_seco_2");
    Btn_compra_volcan_1 = buscar("btn_volcan");
    Regalos_caja();
    // The play scene's holder has no mystery-box label, so this block ends at once there.
    engine::guarded([&] {
        txt_cajas_misteriosas->text = "";
        caja_misteriosa = 0;
        regalos_store = 0;
        Regalos_caja();
        engine::log("Mapas  Cargados 5454545");
    });
}

void Store::on_start() {
    engine::guarded_any([&] { Cargar_datos_estadistica_p_juego(); });
}

void Store::Regalos_caja() {
    img_regalo_objeto->set_active(false);
    txt_img_objeto_regalo->text = "";
}

void Store::Cargar_datos_estadistica_p_juego() {
    Estadisticas_go = &engine::find_required("Estadisticas");
    Estadisticas_script = &Estadisticas_go->component<Estadisticas_finales>();
}

void Store::on_frame() {}
void Store::Store_power_up() {}
void Store::Cerrar_store_power_ups() {}
void Store::Store_super_power_ups() {}
void Store::Cerrar_store_super_power_ups() {}
void Store::Store_mapas() {}
void Store::Cerrar_store_mapas() {}
void Store::Store_power_ups_especial() {}
void Store::Cerrar_store_power_ups_especial() {}
void Store::Boton_power_up() {}
void Store::Boton_power_up_2() {}
void Store::Boton_power_up_3() {}
void Store::Boton_power_up_4() {}
void Store::Botones_paneles() {}
void Store::Desactivar_paneles() {}
void Store::Carga_store_power_up() {}

void Store::duplicar_stock(int codigo) {
    for (const Stock& s : stocks) {
        if (s.codigo != codigo) continue;
        img_regalo_num = codigo;
        // The stored count, not the field, is the base of the sum.
        auto& prefs = engine::prefs();
        this->*s.campo = prefs.get_int(s.clave) + premio_cantidad;
        prefs.set_int(s.clave, this->*s.campo);
        txt_img_objeto_regalo->text = "+ " + std::to_string(2 * premio_cantidad);
        return;
    }
}

void Store::Escudo_premio_caja() {
    duplicar_stock(core::escudo);
}
void Store::Tesoro_premio_caja() {
    duplicar_stock(core::tesoro);
}
void Store::Duplicador_premio_caja() {
    duplicar_stock(core::duplicador);
}
void Store::Capa_premio_caja() {
    duplicar_stock(core::capa);
}
void Store::Estrella_premio_caja() {
    duplicar_stock(core::estrella);
}
void Store::Doble_salto_premio_caja() {
    duplicar_stock(core::doble_salto);
}
void Store::Iman_premio_caja() {
    duplicar_stock(core::iman);
}
void Store::Bomba_premio_caja() {
    duplicar_stock(core::bomba);
}
void Store::Corazon_premio_caja() {
    duplicar_stock(core::premio_corazon);
}

void Store::Caja_normal_premio_caja() {
    img_regalo_num = core::premio_caja_normal;
    Regalos_en_caja = premio_cantidad;
    txt_img_objeto_regalo->text = "+ " + std::to_string(2 * premio_cantidad);
}

void Store::Caja_normal_premio_caja_store() {
    img_regalo_num = core::premio_caja_normal;
    premio_cantidad = 1;
    Regalos_en_caja = 1;
    txt_img_objeto_regalo->text = "+ 2";
}

void Store::Caja_super_premio_caja() {
    img_regalo_num = core::premio_caja_super;
    regalos_en_caja_super = 1;
    premio_cantidad = 1;
    txt_img_objeto_regalo->text = "+ 2";
}

void Store::Dinero_random_caja() {
    img_regalo_num = core::premio_dinero;
    Estadisticas_script->acreditar_monedas(static_cast<float>(dinero_ganado));
    txt_img_objeto_regalo->text = "+ " + std::to_string(2 * dinero_ganado);
}

ENGINE_INSPECT(Store, efecto_click, select_power_up, control_sonido_script, Idioma_script,
               Estadisticas_go, Estadisticas_script, pantalla_store, presion_boton, c_super_escudo,
               c_super_tesoro, c_super_duplicador, c_super_capa, c_super_estrella,
               c_super_doble_salto, c_super_iman, c_super_bomba, revive, n_escudo, n_tesoro,
               n_moneda_doble, n_capa, n_estrella, n_doble_salto, n_iman, n_bomba, n_miel, v_escudo,
               v_tesoro, v_moneda_doble, v_capa, v_estrella, v_doble_salto, v_iman, v_bomba, v_miel,
               t_escudo, t_tesoro, t_moneda_doble, t_capa, t_estrella, t_doble_salto, t_iman,
               t_bomba, t_miel);
ENGINE_INSPECT(Store, n_habilidad, n_escudo_h, n_tesoro_h, n_duplicador_h, n_capa_h, n_estrella_h,
               n_salto_h, n_iman_h, n_bomba_h, n_miel_h, t_h_esc, t_h_tes, t_h_dup, t_h_cap,
               t_h_est, t_h_sal, t_h_ima, t_h_bom, t_h_miel, v_escudo_h, v_tesoro_h, v_duplicador_h,
               v_capa_h, v_estrella_h, v_salto_h, v_iman_h, v_bomba_h, v_miel_h, nivel_requerido,
               nivel_habilidad, bosque_azul_2_compra, bosque_morado_2_compra, bosque_seco_2_compra,
               volcan_compra, Btn_compra_bosque_azul_2, Btn_compra_bosque_morado_2,
               Btn_compra_bosque_seco_2, Btn_compra_volcan_1, caja_misteriosa, regalos_store,
               txt_cajas_misteriosas, todo_canvas, txt_caja_gratis, img_regalo_objeto,
               img_anim_objeto, txt_img_objeto_regalo, img_regalo_num, cantidad_objeto,
               premio_cantidad, dinero_ganado, Regalos_en_caja, regalos_en_caja_super,
               btn_duplicar_premio);
ENGINE_ACTIONS(Store, Cargar_valores_fondos, Escudo_premio_caja, Tesoro_premio_caja,
               Duplicador_premio_caja, Capa_premio_caja, Estrella_premio_caja,
               Doble_salto_premio_caja, Iman_premio_caja, Bomba_premio_caja, Corazon_premio_caja,
               Caja_normal_premio_caja, Caja_normal_premio_caja_store, Caja_super_premio_caja,
               Dinero_random_caja);
