#include "game/results/Estadisticas_finales.h"

#include "engine/core/Inspect.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"

#include <string>

namespace {
constexpr const char* clave_balance = "Monedas_totales";

// The stored balance as every label shows it: truncated toward zero, plain digits.
std::string texto_balance() {
    return std::to_string(engine::to_int(engine::prefs().get_float(clave_balance)));
}
} // namespace

bool Estadisticas_finales::gastar_monedas(float precio) {
    Monedas_totales = engine::prefs().get_float(clave_balance);
    if (Monedas_totales < precio) return false;
    Monedas_totales -= precio;
    engine::prefs().set_float(clave_balance, Monedas_totales);
    return true;
}

void Estadisticas_finales::acreditar_monedas(float cantidad) {
    Monedas_totales = engine::prefs().get_float(clave_balance) + cantidad;
    engine::prefs().set_float(clave_balance, Monedas_totales);
}

void Estadisticas_finales::Dinero_duplicado() {
    acreditar_monedas(Oso_script->Monedas);
    txt_Monedas_totales->text = texto_balance();
}

void Estadisticas_finales::Dinero_por_anuncio() {
    acreditar_monedas(static_cast<float>(cantidad_monedas_video));
}

int Estadisticas_finales::monedas_video(int nivel) {
    if (nivel <= 9) return 300;
    if (nivel <= 25) return 350;
    if (nivel <= 40) return 400;
    if (nivel <= 50) return 450;
    if (nivel <= 70) return 500;
    return 600;
}

void Estadisticas_finales::Cantidad_video() {
    nivel_v = engine::prefs().get_int("nivel");
    cantidad_monedas_video = monedas_video(nivel_v);
}

ENGINE_INSPECT(Estadisticas_finales, Monedas_totales, Best_score, Best_time, Best_ditancia,
               Best_money, mx_escudos, mx_tesoros, mx_duplicador, mx_capa, mx_estrella,
               mx_doble_salto, mx_iman, mx_bomba, mx_monedas_iman, mx_monedas_tesoro,
               all_super_escudo, all_super_tesoro, all_super_duplicador, all_super_capa,
               all_super_estrella, all_super_doble_salto, all_super_iman, all_super_bomba,
               all_super_power_up, partidas_completadas, all_monedas_stat, all_distancia_stat,
               nivel_v, cantidad_monedas_video, numero_de_power_up);
ENGINE_INSPECT(Estadisticas_finales, Store_go, Store_script, Idioma_go, Idioma_script,
               boton_confirmar, boton_cancelar, boton_ok, p_compra_go, p_compra_anim, Oso_script,
               cronometro_script, power_up_script, efecto_click, control_sonido_script,
               txt_Monedas_totales, txt_Best_score, txt_Best_time, txt_Best_ditancia,
               txt_Best_money, txt_Monedas_totales_inicio, txt_Monedas_totales_store,
               txt_monedas_video, txt_compra, txt_comprar, txt_cancelar);
ENGINE_ACTIONS(Estadisticas_finales, Dinero_duplicado, Dinero_por_anuncio, Cantidad_video);
