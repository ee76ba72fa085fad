/*
 * Turns a trigger entry, or a direct call, into one random object placed at this spawn point. A
 * trigger entry first has to pass the shared entry check, while a direct call goes straight to the
 * draw. The draw leaves a template number in the selector field, a lookup table turns that number
 * into one of the inspector fields, and the shared clone helper puts a copy at the anchor. The
 * start step must come before any placement, because it sets the object used as anchor. Entry
 * check, draw and cloning come from the Bandas helpers, and this class supplies its own counter,
 * selector, bounds and templates to them.
 */
#include "game/world/Motor_random.h"

#include "engine/core/Inspect.h"
#include "game/run/Oso.h"
#include "game/world/Bandas.h"

#include <stdexcept>
#include <string>

namespace {

using Plantilla = engine::Ref<engine::Object> Motor_random::*;

// Maps a template number to its field through pointers to members, so one table serves every
// instance. Order is the rule here: entry k - 1 must name Random_k, so that tabla[0] is Random_1
// and tabla[199] is Random_200. A swapped pair would still compile and place the wrong object. The
// size comes from the class constant: an extra entry fails to compile, but a missing one only
// leaves a null member pointer at the end, which must never be dereferenced.
const Plantilla tabla[Motor_random::plantillas] = {
    &Motor_random::Random_1,   &Motor_random::Random_2,   &Motor_random::Random_3,
    &Motor_random::Random_4,   &Motor_random::Random_5,   &Motor_random::Random_6,
    &Motor_random::Random_7,   &Motor_random::Random_8,   &Motor_random::Random_9,
    &Motor_random::Random_10,  &Motor_random::Random_11,  &Motor_random::Random_12,
    &Motor_random::Random_13,  &Motor_random::Random_14,  &Motor_random::Random_15,
    &Motor_random::Random_16,  &Motor_random::Random_17,  &Motor_random::Random_18,
    &Motor_random::Random_19,  &Motor_random::Random_20,  &Motor_random::Random_21,
    &Motor_random::Random_22,  &Motor_random::Random_23,  &Motor_random::Random_24,
    &Motor_random::Random_25,  &Motor_random::Random_26,  &Motor_random::Random_27,
    &Motor_random::Random_28,  &Motor_random::Random_29,  &Motor_random::Random_30,
    &Motor_random::Random_31,  &Motor_random::Random_32,  &Motor_random::Random_33,
    &Motor_random::Random_34,  &Motor_random::Random_35,  &Motor_random::Random_36,
    &Motor_random::Random_37,  &Motor_random::Random_38,  &Motor_random::Random_39,
    &Motor_random::Random_40,  &Motor_random::Random_41,  &Motor_random::Random_42,
    &Motor_random::Random_43,  &Motor_random::Random_44,  &Motor_random::Random_45,
    &Motor_random::Random_46,  &Motor_random::Random_47,  &Motor_random::Random_48,
    &Motor_random::Random_49,  &Motor_random::Random_50,  &Motor_random::Random_51,
    &Motor_random::Random_52,  &Motor_random::Random_53,  &Motor_random::Random_54,
    &Motor_random::Random_55,  &Motor_random::Random_56,  &Motor_random::Random_57,
    &Motor_random::Random_58,  &Motor_random::Random_59,  &Motor_random::Random_60,
    &Motor_random::Random_61,  &Motor_random::Random_62,  &Motor_random::Random_63,
    &Motor_random::Random_64,  &Motor_random::Random_65,  &Motor_random::Random_66,
    &Motor_random::Random_67,  &Motor_random::Random_68,  &Motor_random::Random_69,
    &Motor_random::Random_70,  &Motor_random::Random_71,  &Motor_random::Random_72,
    &Motor_random::Random_73,  &Motor_random::Random_74,  &Motor_random::Random_75,
    &Motor_random::Random_76,  &Motor_random::Random_77,  &Motor_random::Random_78,
    &Motor_random::Random_79,  &Motor_random::Random_80,  &Motor_random::Random_81,
    &Motor_random::Random_82,  &Motor_random::Random_83,  &Motor_random::Random_84,
    &Motor_random::Random_85,  &Motor_random::Random_86,  &Motor_random::Random_87,
    &Motor_random::Random_88,  &Motor_random::Random_89,  &Motor_random::Random_90,
    &Motor_random::Random_91,  &Motor_random::Random_92,  &Motor_random::Random_93,
    &Motor_random::Random_94,  &Motor_random::Random_95,  &Motor_random::Random_96,
    &Motor_random::Random_97,  &Motor_random::Random_98,  &Motor_random::Random_99,
    &Motor_random::Random_100, &Motor_random::Random_101, &Motor_random::Random_102,
    &Motor_random::Random_103, &Motor_random::Random_104, &Motor_random::Random_105,
    &Motor_random::Random_106, &Motor_random::Random_107, &Motor_random::Random_108,
    &Motor_random::Random_109, &Motor_random::Random_110, &Motor_random::Random_111,
    &Motor_random::Random_112, &Motor_random::Random_113, &Motor_random::Random_114,
    &Motor_random::Random_115, &Motor_random::Random_116, &Motor_random::Random_117,
    &Motor_random::Random_118, &Motor_random::Random_119, &Motor_random::Random_120,
    &Motor_random::Random_121, &Motor_random::Random_122, &Motor_random::Random_123,
    &Motor_random::Random_124, &Motor_random::Random_125, &Motor_random::Random_126,
    &Motor_random::Random_127, &Motor_random::Random_128, &Motor_random::Random_129,
    &Motor_random::Random_130, &Motor_random::Random_131, &Motor_random::Random_132,
    &Motor_random::Random_133, &Motor_random::Random_134, &Motor_random::Random_135,
    &Motor_random::Random_136, &Motor_random::Random_137, &Motor_random::Random_138,
    &Motor_random::Random_139, &Motor_random::Random_140, &Motor_random::Random_141,
    &Motor_random::Random_142, &Motor_random::Random_143, &Motor_random::Random_144,
    &Motor_random::Random_145, &Motor_random::Random_146, &Motor_random::Random_147,
    &Motor_random::Random_148, &Motor_random::Random_149, &Motor_random::Random_150,
    &Motor_random::Random_151, &Motor_random::Random_152, &Motor_random::Random_153,
    &Motor_random::Random_154, &Motor_random::Random_155, &Motor_random::Random_156,
    &Motor_random::Random_157, &Motor_random::Random_158, &Motor_random::Random_159,
    &Motor_random::Random_160, &Motor_random::Random_161, &Motor_random::Random_162,
    &Motor_random::Random_163, &Motor_random::Random_164, &Motor_random::Random_165,
    &Motor_random::Random_166, &Motor_random::Random_167, &Motor_random::Random_168,
    &Motor_random::Random_169, &Motor_random::Random_170, &Motor_random::Random_171,
    &Motor_random::Random_172, &Motor_random::Random_173, &Motor_random::Random_174,
    &Motor_random::Random_175, &Motor_random::Random_176, &Motor_random::Random_177,
    &Motor_random::Random_178, &Motor_random::Random_179, &Motor_random::Random_180,
    &Motor_random::Random_181, &Motor_random::Random_182, &Motor_random::Random_183,
    &Motor_random::Random_184, &Motor_random::Random_185, &Motor_random::Random_186,
    &Motor_random::Random_187, &Motor_random::Random_188, &Motor_random::Random_189,
    &Motor_random::Random_190, &Motor_random::Random_191, &Motor_random::Random_192,
    &Motor_random::Random_193, &Motor_random::Random_194, &Motor_random::Random_195,
    &Motor_random::Random_196, &Motor_random::Random_197, &Motor_random::Random_198,
    &Motor_random::Random_199, &Motor_random::Random_200,
};

} // namespace

// Returns a reference to the field itself, so assigning through the result sets that template on
// this instance. The placing method uses it too, after its own range check.
engine::Ref<engine::Object>& Motor_random::plantilla(int k) {
    // Must run before the table is read: k = 0 would index entry -1 and k = 201 would index entry
    // 200, both outside the array. The message carries the bad number and the upper limit.
    if (k < 1 || k > plantillas)
        throw std::out_of_range("Motor_random: no template " + std::to_string(k) + ", only 1.." +
                                std::to_string(plantillas));
    // The subscript binds tighter than ->*, so the member pointer is picked first and then applied
    // to this instance. For k = 37 it reads tabla[36], which yields Random_37.
    return this->*tabla[k - 1];
}

// Fixes the anchor source for the lifetime of the spawn point; no other method here assigns it. A
// placement requested before this has run finds it unset.
void Motor_random::on_start() {
    padre = object();
}

// The entry check gets the tag of whatever entered together with this instance's counter, so each
// spawn point decides from its own count. The bool from placing is dropped here; code that needs
// to know the outcome has to call the placing method itself.
void Motor_random::on_trigger_begin(engine::Object& other) {
    if (mundo::entrada(other.tag(), x)) Posicionar_objeto_random();
}

// Draws first and clones second, and the result tells the two ways of placing nothing apart: false
// means the draw or the clone could not be done, true with an out-of-range selector means the draw
// worked but chose no template. Calling it directly skips the entry check, so every such call
// makes a new draw.
bool Motor_random::Posicionar_objeto_random() {
    // Refreshed on each call, before the draw, so it is updated even when the draw then fails.
    posicion_real = padre;
    // Selector and both bounds are this instance's fields, so the values of the last draw stay
    // readable after the call. The band table passed here is the one for random objects; its
    // numbers have to fit templates 1..200 to place anything.
    if (!mundo::sortear_con_oso(oso_script, mundo::bandas_random, selector, n_1, n_2, object()))
        return false;
    // Has to precede the lookup, which throws outside 1..200. With selector 0 the method ends here
    // with true and no clone; with 200 it goes on to Random_200.
    if (selector < 1 || selector > plantillas) return true; // nothing drawn: nothing to place
    return Random_modelos(posicion_real, plantilla(selector));
}

// Both references arrive by value, so reassigning them inside would not touch the template field
// or the stored anchor.
bool Motor_random::Random_modelos(engine::Ref<engine::Object> nueva_posicion,
                                  engine::Ref<engine::Object> n_random) {
    // The label is built from the last draw, not from the template passed in: after a draw of 37
    // it is "Random_37". Set the selector through a draw before calling this, or the label will
    // not match the template. The counter passed is the same one the trigger's entry check uses,
    // which ties placements and entries together.
    return mundo::clonar_en(nueva_posicion, n_random, x, object(),
                            "Random_" + std::to_string(selector));
}

// A new template needs its field, its table entry, a higher count and a place in these lists; the
// compiler does not check the lists against the table.
ENGINE_INSPECT(Motor_random, Random_1, Random_2, Random_3, Random_4, Random_5, Random_6, Random_7,
               Random_8, Random_9, Random_10, Random_11, Random_12, Random_13, Random_14, Random_15,
               Random_16, Random_17, Random_18, Random_19, Random_20, Random_21, Random_22,
               Random_23, Random_24, Random_25, Random_26, Random_27, Random_28, Random_29,
               Random_30, Random_31, Random_32, Random_33, Random_34, Random_35, Random_36,
               Random_37, Random_38, Random_39, Random_40, Random_41, Random_42, Random_43,
               Random_44, Random_45, Random_46, Random_47, Random_48, Random_49, Random_50,
               Random_51, Random_52, Random_53, Random_54, Random_55, Random_56, Random_57,
               Random_58, Random_59, Random_60, Random_61, Random_62, Random_63, Random_64,
               Random_65, Random_66, Random_67, Random_68, Random_69, Random_70, Random_71,
               Random_72, Random_73, Random_74, Random_75, Random_76, Random_77, Random_78,
               Random_79, Random_80, Random_81, Random_82, Random_83, Random_84, Random_85,
               Random_86, Random_87, Random_88, Random_89, Random_90, Random_91, Random_92,
               Random_93, Random_94, Random_95, Random_96, Random_97, Random_98, Random_99,
               Random_100, Random_101, Random_102, Random_103, Random_104, Random_105, Random_106,
               Random_107, Random_108, Random_109, Random_110, Random_111, Random_112, Random_113,
               Random_114, Random_115, Random_116, Random_117, Random_118, Random_119, Random_120,
               Random_121, Random_122, Random_123, Random_124, Random_125, Random_126, Random_127,
               Random_128, Random_129, Random_130, Random_131, Random_132, Random_133, Random_134,
               Random_135, Random_136, Random_137, Random_138, Random_139, Random_140, Random_141,
               Random_142, Random_143, Random_144, Random_145, Random_146, Random_147, Random_148,
               Random_149, Random_150, Random_151, Random_152, Random_153, Random_154, Random_155,
               Random_156, Random_157, Random_158, Random_159, Random_160, Random_161, Random_162,
               Random_163, Random_164, Random_165, Random_166, Random_167, Random_168, Random_169,
               Random_170, Random_171, Random_172, Random_173, Random_174, Random_175, Random_176,
               Random_177, Random_178, Random_179, Random_180);
// Continues the list above from 181 to 200, so each template appears in exactly one of the two.
ENGINE_INSPECT(Motor_random, Random_181, Random_182, Random_183, Random_184, Random_185, Random_186,
               Random_187, Random_188, Random_189, Random_190, Random_191, Random_192, Random_193,
               Random_194, Random_195, Random_196, Random_197, Random_198, Random_199, Random_200);
// The draw depends on this reference, so it is listed with the templates; the counter, selector
// and bounds are working state and are left out.
ENGINE_INSPECT(Motor_random, oso_script);
// Only the placing method without parameters is listed. The clone method takes an anchor and a
// template, which the draw supplies.
ENGINE_ACTIONS(Motor_random, Posicionar_objeto_random);
