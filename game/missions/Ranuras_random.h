#pragma once
// The fields of each random slot, so that the steps the three slots share are written once.
#include "game/core/Claves.h"
#include "game/missions/Misiones.h"

#include <array>

struct Misiones::Ranura_random {
    int numero;                   // 1..3
    int Misiones::*tipo_guardado; // the kind loaded at creation (`mision_k_random`)
    int Misiones::*tipo_a_llenar; // the kind handed to the fill
    int Misiones::*tipo;          // the active kind; 0 idle or complete
    int Misiones::*completa;      // completion flag
    int Misiones::*llena;         // rebuilt as complete: held full
    float Misiones::*actual;      // progress
    float Misiones::*max;         // target
    engine::Ref<engine::Text> Misiones::*texto;
    engine::Ref<engine::Text> Misiones::*texto_barra;
    engine::Ref<engine::Slider> Misiones::*barra;
    const char* clave_tipo;
    const char* clave_completa;
};

namespace misiones_random {

using M = Misiones;
inline const std::array<M::Ranura_random, 3> ranuras = {{
    {1, &M::mision_1_random, &M::mision_random, &M::tipo_1_random, &M::mision_1_completa_random,
     &M::barra_1_llena, &M::barra_actual_1_random, &M::barra_max_1_random, &M::txt_mision_1_random,
     &M::txt_mision_1_barra_random, &M::Barra_mision_1_v_random, clave::mision_1_random,
     clave::mision_1_completa_random},
    {2, &M::mision_2_random, &M::mision_random_2, &M::tipo_2_random, &M::mision_2_completa_random,
     &M::barra_2_llena, &M::barra_actual_2_random, &M::barra_max_2_random, &M::txt_mision_2_random,
     &M::txt_mision_2_barra_random, &M::Barra_mision_2_v_random, clave::mision_2_random,
     clave::mision_2_completa_random},
    {3, &M::mision_3_random, &M::mision_random_3, &M::tipo_3_random, &M::mision_3_completa_random,
     &M::barra_3_llena, &M::barra_actual_3_random, &M::barra_max_3_random, &M::txt_mision_3_random,
     &M::txt_mision_3_barra_random, &M::Barra_mision_3_v_random, clave::mision_3_random,
     clave::mision_3_completa_random},
}};

} // namespace misiones_random
