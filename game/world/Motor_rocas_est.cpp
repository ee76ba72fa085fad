/*
 * Places one static rock set per accepted trigger entry or direct call. The start step stores the
 * anchor, the entry check guards the trigger path, and the draw writes a number that the table
 * resolves to a template for the shared clone helper. Counter, selector and bounds belong to each
 * instance, so spawn points do not affect one another through them.
 */
#include "game/world/Motor_rocas_est.h"

#include "engine/core/Inspect.h"
#include "game/run/Oso.h"
#include "game/world/Bandas.h"

#include <stdexcept>
#include <string>

namespace {

using Plantilla = engine::Ref<engine::Object> Motor_rocas_est::*;

// Entry k - 1 must name M_roca_k, since the lookup relies on position alone: tabla[75] is
// M_roca_76. When the count is raised, add the matching entry as well, or the last slot holds a
// null member pointer.
const Plantilla tabla[Motor_rocas_est::plantillas] = {
    &Motor_rocas_est::M_roca_1,  &Motor_rocas_est::M_roca_2,  &Motor_rocas_est::M_roca_3,
    &Motor_rocas_est::M_roca_4,  &Motor_rocas_est::M_roca_5,  &Motor_rocas_est::M_roca_6,
    &Motor_rocas_est::M_roca_7,  &Motor_rocas_est::M_roca_8,  &Motor_rocas_est::M_roca_9,
    &Motor_rocas_est::M_roca_10, &Motor_rocas_est::M_roca_11, &Motor_rocas_est::M_roca_12,
    &Motor_rocas_est::M_roca_13, &Motor_rocas_est::M_roca_14, &Motor_rocas_est::M_roca_15,
    &Motor_rocas_est::M_roca_16, &Motor_rocas_est::M_roca_17, &Motor_rocas_est::M_roca_18,
    &Motor_rocas_est::M_roca_19, &Motor_rocas_est::M_roca_20, &Motor_rocas_est::M_roca_21,
    &Motor_rocas_est::M_roca_22, &Motor_rocas_est::M_roca_23, &Motor_rocas_est::M_roca_24,
    &Motor_rocas_est::M_roca_25, &Motor_rocas_est::M_roca_26, &Motor_rocas_est::M_roca_27,
    &Motor_rocas_est::M_roca_28, &Motor_rocas_est::M_roca_29, &Motor_rocas_est::M_roca_30,
    &Motor_rocas_est::M_roca_31, &Motor_rocas_est::M_roca_32, &Motor_rocas_est::M_roca_33,
    &Motor_rocas_est::M_roca_34, &Motor_rocas_est::M_roca_35, &Motor_rocas_est::M_roca_36,
    &Motor_rocas_est::M_roca_37, &Motor_rocas_est::M_roca_38, &Motor_rocas_est::M_roca_39,
    &Motor_rocas_est::M_roca_40, &Motor_rocas_est::M_roca_41, &Motor_rocas_est::M_roca_42,
    &Motor_rocas_est::M_roca_43, &Motor_rocas_est::M_roca_44, &Motor_rocas_est::M_roca_45,
    &Motor_rocas_est::M_roca_46, &Motor_rocas_est::M_roca_47, &Motor_rocas_est::M_roca_48,
    &Motor_rocas_est::M_roca_49, &Motor_rocas_est::M_roca_50, &Motor_rocas_est::M_roca_51,
    &Motor_rocas_est::M_roca_52, &Motor_rocas_est::M_roca_53, &Motor_rocas_est::M_roca_54,
    &Motor_rocas_est::M_roca_55, &Motor_rocas_est::M_roca_56, &Motor_rocas_est::M_roca_57,
    &Motor_rocas_est::M_roca_58, &Motor_rocas_est::M_roca_59, &Motor_rocas_est::M_roca_60,
    &Motor_rocas_est::M_roca_61, &Motor_rocas_est::M_roca_62, &Motor_rocas_est::M_roca_63,
    &Motor_rocas_est::M_roca_64, &Motor_rocas_est::M_roca_65, &Motor_rocas_est::M_roca_66,
    &Motor_rocas_est::M_roca_67, &Motor_rocas_est::M_roca_68, &Motor_rocas_est::M_roca_69,
    &Motor_rocas_est::M_roca_70, &Motor_rocas_est::M_roca_71, &Motor_rocas_est::M_roca_72,
    &Motor_rocas_est::M_roca_73, &Motor_rocas_est::M_roca_74, &Motor_rocas_est::M_roca_75,
    &Motor_rocas_est::M_roca_76,
};

} // namespace

// The result is the live field of this instance, not a copy, so callers can fill a template
// through it as well as read it.
engine::Ref<engine::Object>& Motor_rocas_est::plantilla(int k) {
    // Keeps the index within 0..75; 0 and 77 both throw before the table is touched.
    if (k < 1 || k > plantillas)
        throw std::out_of_range("Motor_rocas_est: no template " + std::to_string(k) + ", only 1.." +
                                std::to_string(plantillas));
    return this->*tabla[k - 1];
}

// Must run before the first placement, which copies this reference as its anchor.
void Motor_rocas_est::on_start() {
    padre = object();
}

// The counter is handed over with the tag, so acceptance can depend on earlier entries and
// placements as well as on who entered.
void Motor_rocas_est::on_trigger_begin(engine::Object& other) {
    if (mundo::entrada(other.tag(), r)) Posicionar_rocas();
}

// A false result comes from the draw or from the clone step. True does not prove that a set was
// placed, as a draw outside 1..76 also ends with true.
bool Motor_rocas_est::Posicionar_rocas() {
    posicion_real = padre;
    // Uses the rock bands, which have to yield numbers for 76 sets. On failure the method stops
    // before the selector is read, so an old number is not placed again.
    if (!mundo::sortear_con_oso(oso_script, mundo::bandas_rocas, selector, n_1, n_2, object()))
        return false;
    // Without this test a selector of 0 would reach the lookup and throw out of the trigger
    // handler.
    if (selector < 1 || selector > plantillas) return true; // nothing drawn: nothing to place
    return M_rocas_modelos(posicion_real, plantilla(selector));
}

// Takes the template from its caller but the number in the label from the selector, so both should
// stem from the same draw: 12 gives M_roca_12 and "M_roca_12".
bool Motor_rocas_est::M_rocas_modelos(engine::Ref<engine::Object> nueva_posicion,
                                      engine::Ref<engine::Object> n_rocas) {
    return mundo::clonar_en(nueva_posicion, n_rocas, r, object(),
                            "M_roca_" + std::to_string(selector));
}

// Holds the same 76 fields as the table; extend both together.
ENGINE_INSPECT(Motor_rocas_est, M_roca_1, M_roca_2, M_roca_3, M_roca_4, M_roca_5, M_roca_6,
               M_roca_7, M_roca_8, M_roca_9, M_roca_10, M_roca_11, M_roca_12, M_roca_13, M_roca_14,
               M_roca_15, M_roca_16, M_roca_17, M_roca_18, M_roca_19, M_roca_20, M_roca_21,
               M_roca_22, M_roca_23, M_roca_24, M_roca_25, M_roca_26, M_roca_27, M_roca_28,
               M_roca_29, M_roca_30, M_roca_31, M_roca_32, M_roca_33, M_roca_34, M_roca_35,
               M_roca_36, M_roca_37, M_roca_38, M_roca_39, M_roca_40, M_roca_41, M_roca_42,
               M_roca_43, M_roca_44, M_roca_45, M_roca_46, M_roca_47, M_roca_48, M_roca_49,
               M_roca_50, M_roca_51, M_roca_52, M_roca_53, M_roca_54, M_roca_55, M_roca_56,
               M_roca_57, M_roca_58, M_roca_59, M_roca_60, M_roca_61, M_roca_62, M_roca_63,
               M_roca_64, M_roca_65, M_roca_66, M_roca_67, M_roca_68, M_roca_69, M_roca_70,
               M_roca_71, M_roca_72, M_roca_73, M_roca_74, M_roca_75, M_roca_76);
ENGINE_INSPECT(Motor_rocas_est, oso_script);
// Lists the placing method by its identifier, so a rename has to be carried through to whatever
// calls it by name.
ENGINE_ACTIONS(Motor_rocas_est, Posicionar_rocas);
