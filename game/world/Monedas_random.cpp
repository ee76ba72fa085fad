/*
 * Turns a trigger entry or a direct call into one cloned coin pattern. Posicionar_monedas fixes
 * the anchor, has a number drawn into selector, looks that number up with plantilla and hands the
 * result to Modelos_monedas. on_start must come first, because it supplies the anchor. The
 * selector outlives the draw, since the clone step builds its text from it.
 */
#include "game/world/Monedas_random.h"

#include "engine/core/Inspect.h"
#include "game/run/Oso.h"
#include "game/world/Bandas.h"

#include <stdexcept>
#include <string>

namespace {

using Plantilla = engine::Ref<engine::Object> Monedas_random::*;

// Pointers to members, not to objects, so one table serves every spawn point. Order is the rule
// here: Modelo_k must sit at index k - 1. An extra entry fails to compile, but a missing one
// leaves a null member pointer at the end without an error.
const Plantilla tabla[Monedas_random::plantillas] = {
    &Monedas_random::Modelo_1,   &Monedas_random::Modelo_2,   &Monedas_random::Modelo_3,
    &Monedas_random::Modelo_4,   &Monedas_random::Modelo_5,   &Monedas_random::Modelo_6,
    &Monedas_random::Modelo_7,   &Monedas_random::Modelo_8,   &Monedas_random::Modelo_9,
    &Monedas_random::Modelo_10,  &Monedas_random::Modelo_11,  &Monedas_random::Modelo_12,
    &Monedas_random::Modelo_13,  &Monedas_random::Modelo_14,  &Monedas_random::Modelo_15,
    &Monedas_random::Modelo_16,  &Monedas_random::Modelo_17,  &Monedas_random::Modelo_18,
    &Monedas_random::Modelo_19,  &Monedas_random::Modelo_20,  &Monedas_random::Modelo_21,
    &Monedas_random::Modelo_22,  &Monedas_random::Modelo_23,  &Monedas_random::Modelo_24,
    &Monedas_random::Modelo_25,  &Monedas_random::Modelo_26,  &Monedas_random::Modelo_27,
    &Monedas_random::Modelo_28,  &Monedas_random::Modelo_29,  &Monedas_random::Modelo_30,
    &Monedas_random::Modelo_31,  &Monedas_random::Modelo_32,  &Monedas_random::Modelo_33,
    &Monedas_random::Modelo_34,  &Monedas_random::Modelo_35,  &Monedas_random::Modelo_36,
    &Monedas_random::Modelo_37,  &Monedas_random::Modelo_38,  &Monedas_random::Modelo_39,
    &Monedas_random::Modelo_40,  &Monedas_random::Modelo_41,  &Monedas_random::Modelo_42,
    &Monedas_random::Modelo_43,  &Monedas_random::Modelo_44,  &Monedas_random::Modelo_45,
    &Monedas_random::Modelo_46,  &Monedas_random::Modelo_47,  &Monedas_random::Modelo_48,
    &Monedas_random::Modelo_49,  &Monedas_random::Modelo_50,  &Monedas_random::Modelo_51,
    &Monedas_random::Modelo_52,  &Monedas_random::Modelo_53,  &Monedas_random::Modelo_54,
    &Monedas_random::Modelo_55,  &Monedas_random::Modelo_56,  &Monedas_random::Modelo_57,
    &Monedas_random::Modelo_58,  &Monedas_random::Modelo_59,  &Monedas_random::Modelo_60,
    &Monedas_random::Modelo_61,  &Monedas_random::Modelo_62,  &Monedas_random::Modelo_63,
    &Monedas_random::Modelo_64,  &Monedas_random::Modelo_65,  &Monedas_random::Modelo_66,
    &Monedas_random::Modelo_67,  &Monedas_random::Modelo_68,  &Monedas_random::Modelo_69,
    &Monedas_random::Modelo_70,  &Monedas_random::Modelo_71,  &Monedas_random::Modelo_72,
    &Monedas_random::Modelo_73,  &Monedas_random::Modelo_74,  &Monedas_random::Modelo_75,
    &Monedas_random::Modelo_76,  &Monedas_random::Modelo_77,  &Monedas_random::Modelo_78,
    &Monedas_random::Modelo_79,  &Monedas_random::Modelo_80,  &Monedas_random::Modelo_81,
    &Monedas_random::Modelo_82,  &Monedas_random::Modelo_83,  &Monedas_random::Modelo_84,
    &Monedas_random::Modelo_85,  &Monedas_random::Modelo_86,  &Monedas_random::Modelo_87,
    &Monedas_random::Modelo_88,  &Monedas_random::Modelo_89,  &Monedas_random::Modelo_90,
    &Monedas_random::Modelo_91,  &Monedas_random::Modelo_92,  &Monedas_random::Modelo_93,
    &Monedas_random::Modelo_94,  &Monedas_random::Modelo_95,  &Monedas_random::Modelo_96,
    &Monedas_random::Modelo_97,  &Monedas_random::Modelo_98,  &Monedas_random::Modelo_99,
    &Monedas_random::Modelo_100, &Monedas_random::Modelo_101,
};

} // namespace

// Numbers start at 1 and the table at 0, so 1 reads tabla[0] and 101 reads tabla[100]. The range
// check must precede the lookup, as 0 would index before the table. The reference returned is this
// object's own field, so assigning through it sets the template.
engine::Ref<engine::Object>& Monedas_random::plantilla(int k) {
    if (k < 1 || k > plantillas)
        throw std::out_of_range("Monedas_random: no template " + std::to_string(k) + ", only 1.." +
                                std::to_string(plantillas));
    return this->*tabla[k - 1];
}

void Monedas_random::on_start() {
    padre = object();
}

// The same counter goes to the entry test and to the clone step, so entries and direct placements
// share one count.
void Monedas_random::on_trigger_begin(engine::Object& other) {
    if (mundo::entrada(other.tag(), i)) Posicionar_monedas();
}

bool Monedas_random::Posicionar_monedas() {
    posicion_real = padre;
    // A failed draw ends here, before selector is used; posicion_real has already been set by
    // then.
    if (!mundo::sortear_con_oso(oso_script, mundo::bandas_monedas, selector, n_1, n_2, object()))
        return false;
    // Keeps an empty draw away from plantilla, which would throw. With selector 0 the call returns
    // true and places nothing; with 57 it goes on to Modelo_57.
    if (selector < 1 || selector > plantillas) return true; // nothing drawn: nothing to place
    return Modelos_monedas(posicion_real, plantilla(selector));
}

// The text passed along comes from selector, not from n_monedas. After a draw of 57 it reads
// "Modelo_57"; a direct call reuses the last number drawn, or "Modelo_0" before any draw.
bool Monedas_random::Modelos_monedas(engine::Ref<engine::Object> nueva_posicion,
                                     engine::Ref<engine::Object> n_monedas) {
    return mundo::clonar_en(nueva_posicion, n_monedas, i, object(),
                            "Modelo_" + std::to_string(selector));
}

// A new pattern needs its field, its table entry, a higher plantillas and a place in this list.
ENGINE_INSPECT(Monedas_random, Modelo_1, Modelo_2, Modelo_3, Modelo_4, Modelo_5, Modelo_6, Modelo_7,
               Modelo_8, Modelo_9, Modelo_10, Modelo_11, Modelo_12, Modelo_13, Modelo_14, Modelo_15,
               Modelo_16, Modelo_17, Modelo_18, Modelo_19, Modelo_20, Modelo_21, Modelo_22,
               Modelo_23, Modelo_24, Modelo_25, Modelo_26, Modelo_27, Modelo_28, Modelo_29,
               Modelo_30, Modelo_31, Modelo_32, Modelo_33, Modelo_34, Modelo_35, Modelo_36,
               Modelo_37, Modelo_38, Modelo_39, Modelo_40, Modelo_41, Modelo_42, Modelo_43,
               Modelo_44, Modelo_45, Modelo_46, Modelo_47, Modelo_48, Modelo_49, Modelo_50,
               Modelo_51, Modelo_52, Modelo_53, Modelo_54, Modelo_55, Modelo_56, Modelo_57,
               Modelo_58, Modelo_59, Modelo_60, Modelo_61, Modelo_62, Modelo_63, Modelo_64,
               Modelo_65, Modelo_66, Modelo_67, Modelo_68, Modelo_69, Modelo_70, Modelo_71,
               Modelo_72, Modelo_73, Modelo_74, Modelo_75, Modelo_76, Modelo_77, Modelo_78,
               Modelo_79, Modelo_80, Modelo_81, Modelo_82, Modelo_83, Modelo_84, Modelo_85,
               Modelo_86, Modelo_87, Modelo_88, Modelo_89, Modelo_90, Modelo_91, Modelo_92,
               Modelo_93, Modelo_94, Modelo_95, Modelo_96, Modelo_97, Modelo_98, Modelo_99,
               Modelo_100, Modelo_101);
ENGINE_INSPECT(Monedas_random, oso_script);
ENGINE_ACTIONS(Monedas_random, Posicionar_monedas);
