#pragma once
// The results component: holder of the coin balance `Monedas_totales` (a working copy of the
// float key "Monedas_totales") and of the lifetime records. Every spend and every credit starts
// from the stored key, never from the field.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Widgets.h"

#include <optional>
#include <string>

class Control_sonido;
class Cronometro;
class Idioma;
class Monedas_inicio;
class Oso;
class Power_ups;
class Store;

class Estadisticas_finales final : public engine::Behaviour<Estadisticas_finales> {
public:
    float Monedas_totales = 0;
    float Best_score = 0;
    float Best_time = 0;
    float Best_ditancia = 0;
    float Best_money = 0;
    int mx_escudos = 0;
    int mx_tesoros = 0;
    int mx_duplicador = 0;
    int mx_capa = 0;
    int mx_estrella = 0;
    int mx_doble_salto = 0;
    int mx_iman = 0;
    int mx_bomba = 0;
    int mx_monedas_iman = 0;
    int mx_monedas_tesoro = 0;
    int all_super_escudo = 0;
    int all_super_tesoro = 0;
    int all_super_duplicador = 0;
    int all_super_capa = 0;
    int all_super_estrella = 0;
    int all_super_doble_salto = 0;
    int all_super_iman = 0;
    int all_super_bomba = 0;
    int all_super_power_up = 0;
    int partidas_completadas = 0;
    float all_monedas_stat = 0;
    float all_distancia_stat = 0;
    int nivel_v = 0;                // copy of the player level, key "nivel"
    int cantidad_monedas_video = 0; // coins of the store's coin video
    int numero_de_power_up = 0;     // upgrade line shown by the purchase dialog

    // Found by name just before the first frame.
    engine::Ref<engine::Object> Monedas_inicio_go;
    engine::Ref<Monedas_inicio> Monedas_inicio_script;
    engine::Ref<engine::Object> Store_go;
    engine::Ref<Store> Store_script;
    engine::Ref<engine::Object> Idioma_go;
    engine::Ref<Idioma> Idioma_script;
    engine::Ref<engine::Object> boton_confirmar;
    engine::Ref<engine::Object> boton_cancelar;
    engine::Ref<engine::Object> boton_ok;
    engine::Ref<engine::Object> p_compra_go;
    engine::Ref<engine::Animator> p_compra_anim;

    // Set in the scene.
    engine::Ref<Oso> Oso_script;
    engine::Ref<Cronometro> cronometro_script;
    engine::Ref<Power_ups> power_up_script;
    engine::Ref<engine::AudioSource> efecto_click;
    engine::Ref<Control_sonido> control_sonido_script;
    engine::Ref<engine::Text> txt_Monedas_totales;
    engine::Ref<engine::Text> txt_Best_score;
    engine::Ref<engine::Text> txt_Best_time;
    engine::Ref<engine::Text> txt_Best_ditancia;
    engine::Ref<engine::Text> txt_Best_money;
    engine::Ref<engine::Text> txt_Monedas_totales_inicio;
    engine::Ref<engine::Text> txt_Monedas_totales_store;
    engine::Ref<engine::Text> txt_monedas_video;
    engine::Ref<engine::Text> txt_compra;
    engine::Ref<engine::Text> txt_comprar;
    engine::Ref<engine::Text> txt_cancelar;

    void on_start() override;
    void on_frame() override;

    // The run-end save: the first half credits the run and raises the records, ending with the
    // results panel; the second half adds the run to the lifetime counts.
    void Calcula_valores_finales();
    void Colocar_datos_finales();
    void Guardar_valores();
    // The balance label again 1.5 s later, with whatever was credited meanwhile.
    void Actualizar_monedas_totales();

    // The balance protocol, for every spender and earner. A spend re-reads the key and is
    // refused (false, nothing changed) when the stored balance is below the price; a balance
    // equal to the price pays. A credit adds to the stored balance. Both write field and key.
    // A credit stops at the largest balance a float holds.
    bool gastar_monedas(float precio);
    void acreditar_monedas(float cantidad);
    // The same protocol on the stored key alone, for a payer with no results component at hand;
    // each gives the stored balance afterwards (a refused spend gives nothing and changes nothing).
    static std::optional<float> gastar_del_balance(float precio);
    static float acreditar_al_balance(float cantidad);
    static float balance_guardado();

    // Coin video after a run: the run's coins are credited a second time.
    void Dinero_duplicado();
    // The store's coin video.
    void Dinero_por_anuncio();
    // The store coin video's amount, from the player level.
    void Cantidad_video();

    // The coins of the store's coin video at a player level.
    static int monedas_video(int nivel);
    // A time on the results panel: "M:SS", and "H:M:SS" above an hour.
    static std::string texto_tiempo(float segundos);

    // ---- The upgrade purchase dialog of the store screen (Estadisticas_compra.cpp).
    // The nine line buttons open it for their line.
    void Compra_escudo();
    void Compra_tesoro();
    void Compra_moneda_doble();
    void Compra_capa();
    void Compra_estrella();
    void Compra_doble_salto();
    void Compra_iman();
    void Compra_bomba();
    void Compra_miel();
    void Confimar_compra();                // buys the level on offer, once per opening
    void Cancelar_compra();                // closes the dialog
    void No_nivel_50();                    // the player-level refusal text
    void Ocultar_panel_confirmar_compra(); // hides the dialog and shows it again 0.2 s later
    void Cambiar_textobtn_store();         // the Confirm and Cancel labels
    void Boton_nv_0();                     // developer reset of the nine levels
    bool compra_por_confirmar = false;     // this opening offered Confirm and it is not used yet
    int dialogo_parpadeando = 0;           // hide-and-show sequences still running

private:
    void abrir_compra(int linea);
    void sonido_click_compra();

private:
    engine::Sequence Actualizar_monedas_totales_espera();
};
