// The named spawn slots the scene's events fire through the bear.
#include "game/run/Oso.h"

#include "engine/core/World.h"
#include "game/world/Monedas_random.h"
#include "game/world/Motor_enemigo.h"
#include "game/world/Motor_random.h"
#include "game/world/Motor_rocas_est.h"

#include <array>
#include <string_view>
#include <variant>

namespace {

using engine::Object;

} // namespace

// ---------------------------------------------------------------- named spawn slots
// Each call fires four spawn points found by name, each slot at most once for the life of the
// scene (flag 1: not fired, 2: fired). The spawner draws by the run time of this moment.

namespace {

template <class M> using Motor_de = engine::Ref<M> Oso::*;

struct Ranura {
    std::string_view nombre;
    int Oso::*bandera;
    engine::Ref<Object> Oso::*objeto;
    std::variant<Motor_de<Motor_random>, Motor_de<Monedas_random>, Motor_de<Motor_enemigo>,
                 Motor_de<Motor_rocas_est>>
        motor;
};

bool colocar(Motor_random& m) {
    return m.Posicionar_objeto_random();
}
bool colocar(Monedas_random& m) {
    return m.Posicionar_monedas();
}
bool colocar(Motor_enemigo& m) {
    return m.Posicionar_enemigos();
}
bool colocar(Motor_rocas_est& m) {
    return m.Posicionar_rocas();
}

using O = Oso;
const std::array<std::array<Ranura, 4>, 5> ranuras{{
    {{{"objeto_r_1", &O::random_x_1, &O::random_go_1, &O::motor_random_script_1},
      {"monedas_1", &O::monedas_1, &O::monedas_random_go, &O::monedas_random_script},
      {"monedas_2", &O::monedas_2, &O::monedas_random_go_2, &O::monedas_random_script_2},
      {"enemigo_n1", &O::enemigo_e_1, &O::enemigo_go_1, &O::motor_enemigo_script_1}}},
    {{{"rocas_n_3", &O::rocas_r_3, &O::rocas_go_3, &O::motor_rocas_script_3},
      {"objeto_r_3", &O::random_x_3, &O::random_go_3, &O::motor_random_script_3},
      {"enemigo_n3", &O::enemigo_e_3, &O::enemigo_go_3, &O::motor_enemigo_script_3},
      {"monedas_3", &O::monedas_3, &O::monedas_random_go_3, &O::monedas_random_script_3}}},
    {{{"objeto_r_5", &O::random_x_5, &O::random_go_5, &O::motor_random_script_5},
      {"objeto_r_6", &O::random_x_6, &O::random_go_6, &O::motor_random_script_6},
      {"enemigo_n5", &O::enemigo_e_5, &O::enemigo_go_5, &O::motor_enemigo_script_5},
      {"rocas_n_5", &O::rocas_r_5, &O::rocas_go_5, &O::motor_rocas_script_5}}},
    {{{"monedas_7", &O::monedas_7, &O::monedas_random_go_7, &O::monedas_random_script_7},
      {"objeto_r_7", &O::random_x_7, &O::random_go_7, &O::motor_random_script_7},
      {"enemigo_n7", &O::enemigo_e_7, &O::enemigo_go_7, &O::motor_enemigo_script_7},
      {"rocas_n_7", &O::rocas_r_7, &O::rocas_go_7, &O::motor_rocas_script_7}}},
    {{{"objeto_r_9", &O::random_x_9, &O::random_go_9, &O::motor_random_script_9},
      {"rocas_n_9", &O::rocas_r_9, &O::rocas_go_9, &O::motor_rocas_script_9},
      {"monedas_9", &O::monedas_9, &O::monedas_random_go_9, &O::monedas_random_script_9},
      {"objeto_r_10", &O::random_x_10, &O::random_go_10, &O::motor_random_script_10}}},
}};

// The lookups are made for a slot already fired too; only a slot still at 1 places. A spawn
// point found without its spawner is marked fired and then fails on the missing component.
template <class M> bool disparar(Oso& oso, Object& punto, int& bandera, Motor_de<M> campo) {
    oso.*campo = punto.find_component<M>();
    if (bandera != 1) return true;
    bandera = 2;
    return colocar(*(oso.*campo));
}

// Any failure (a spawn point not in the scene, one without its spawner, a placement that could
// not place) ends the call, and the slots after it are left alone.
void invocar(Oso& oso, int llamada) {
    engine::guarded_any([&] {
        for (const Ranura& r : ranuras[static_cast<size_t>(llamada - 1)]) {
            Object& punto = engine::find_required(r.nombre);
            oso.*r.objeto = punto;
            const bool seguir = std::visit(
                [&](auto campo) { return disparar(oso, punto, oso.*r.bandera, campo); }, r.motor);
            if (!seguir) return;
        }
    });
}

} // namespace

void Oso::Invocar_numero_random_1() {
    invocar(*this, 1);
}
void Oso::Invocar_numero_random_2() {
    invocar(*this, 2);
}
void Oso::Invocar_numero_random_3() {
    invocar(*this, 3);
}
void Oso::Invocar_numero_random_4() {
    invocar(*this, 4);
}
void Oso::Invocar_numero_random_5() {
    invocar(*this, 5);
}
