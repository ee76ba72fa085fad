#pragma once
// The zone conveyor: the chain of ground zones that scrolls past the bear. It keeps two live
// zones (the one the bear runs through and the one chained after it), moves them left at the
// world speed and swaps the older one for a freshly drawn clone once it has left the screen.
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/render/Camera.h"
#include <vector>

class Misiones;
class Sonido_fondo;
class Store;

class Motor_zonas final : public engine::Behaviour<Motor_zonas> {
public:
    engine::Ref<engine::Object> contenedor_zonas_go;
    std::vector<engine::Ref<engine::Object>> contenedor_zonas_array;

private:
    int contador_zona = 0;
    int numero_selector_zona = 0;

public:
    engine::Ref<engine::Object> Zona_anterior;
    engine::Ref<engine::Object> Zona_nueva;
    float tamaño_zona = 0;
    engine::Vec2 limite_pantalla; // the engine is 2D: x is the limit, y stays 0
    bool salio_pantalla = false;
    engine::Ref<engine::Camera> micamara;
    float velocidad = 0;
    bool incio_juego = false;
    bool juego_terminado = false;
    engine::Ref<engine::Object> Oso_go;
    engine::Ref<Sonido_fondo> audio_script_fondo;
    engine::Ref<engine::Object> bg_final_go;
    engine::Ref<Store> Store_script;
    engine::Ref<engine::Object> bosque_azul_1_go;
    engine::Ref<engine::Object> bosque_azul_2_go;
    engine::Ref<engine::Object> bosque_morado_1_go;
    engine::Ref<engine::Object> bosque_morado_2_go;
    engine::Ref<engine::Object> bosque_seco_1_go;
    engine::Ref<engine::Object> bosque_seco_2_go;
    engine::Ref<engine::Object> bosque_oscuro_1_go;
    engine::Ref<engine::Object> desierto_1_go;
    engine::Ref<engine::Object> montana_1_go;
    engine::Ref<engine::Object> hielo_1_go;
    engine::Ref<engine::Object> volcan_1_go;
    engine::Ref<engine::Object> playa_1_go;
    engine::Ref<Misiones> Misiones_script;

    void on_create() override; // Deshabilitar_mapas
    void on_start() override;  // Inicio_juego
    void on_frame() override;  // scroll and recycle

    void Deshabilitar_mapas();
    void Inicio_juego();
    void medir_pantalla();
    void Busca_zonas();
    void Crear_zonas();
    void Posicion_zona();
    void Mide_zona();
    void Destruir_zona();
    void Juego_terminado_estados();
    void Velocidad_juego();
    void Borrar_mapas_compra();
};
