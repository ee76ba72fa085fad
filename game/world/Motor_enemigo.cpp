/*
 * Places one enemy group for each successful draw, whether asked for by the trigger or by a direct
 * call. Control runs from Posicionar_enemigos, which sets the anchor and has a number drawn into
 * selector, through plantilla, which turns the number into a template field, to
 * Enemigos_posicionar, which requests the clone. The anchor comes from on_start, so that must run
 * before any placement. Both routes share the counter, and selector carries the drawn number
 * across the steps. A draw without a template counts as success, while a draw or clone that cannot
 * be done is reported as false.
 */
#include "game/world/Motor_enemigo.h"

#include "engine/core/Inspect.h"
#include "game/run/Oso.h"
#include "game/world/Bandas.h"

#include <stdexcept>
#include <string>

namespace {

using Plantilla = engine::Ref<engine::Object> Motor_enemigo::*;

// Maps a group number to its field. The entries are pointers to members, bound to an object only
// when plantilla applies them to this, so the single constant table holds no per-object state.
// Position decides the number: Emeigos_k belongs at index k - 1, and swapping two entries would
// make a draw place the wrong group with no error. The array size is fixed by plantillas, so too
// many entries are refused by the compiler, but too few leave null member pointers at the end,
// which must not be dereferenced.
const Plantilla tabla[Motor_enemigo::plantillas] = {
    &Motor_enemigo::Emeigos_1,   &Motor_enemigo::Emeigos_2,   &Motor_enemigo::Emeigos_3,
    &Motor_enemigo::Emeigos_4,   &Motor_enemigo::Emeigos_5,   &Motor_enemigo::Emeigos_6,
    &Motor_enemigo::Emeigos_7,   &Motor_enemigo::Emeigos_8,   &Motor_enemigo::Emeigos_9,
    &Motor_enemigo::Emeigos_10,  &Motor_enemigo::Emeigos_11,  &Motor_enemigo::Emeigos_12,
    &Motor_enemigo::Emeigos_13,  &Motor_enemigo::Emeigos_14,  &Motor_enemigo::Emeigos_15,
    &Motor_enemigo::Emeigos_16,  &Motor_enemigo::Emeigos_17,  &Motor_enemigo::Emeigos_18,
    &Motor_enemigo::Emeigos_19,  &Motor_enemigo::Emeigos_20,  &Motor_enemigo::Emeigos_21,
    &Motor_enemigo::Emeigos_22,  &Motor_enemigo::Emeigos_23,  &Motor_enemigo::Emeigos_24,
    &Motor_enemigo::Emeigos_25,  &Motor_enemigo::Emeigos_26,  &Motor_enemigo::Emeigos_27,
    &Motor_enemigo::Emeigos_28,  &Motor_enemigo::Emeigos_29,  &Motor_enemigo::Emeigos_30,
    &Motor_enemigo::Emeigos_31,  &Motor_enemigo::Emeigos_32,  &Motor_enemigo::Emeigos_33,
    &Motor_enemigo::Emeigos_34,  &Motor_enemigo::Emeigos_35,  &Motor_enemigo::Emeigos_36,
    &Motor_enemigo::Emeigos_37,  &Motor_enemigo::Emeigos_38,  &Motor_enemigo::Emeigos_39,
    &Motor_enemigo::Emeigos_40,  &Motor_enemigo::Emeigos_41,  &Motor_enemigo::Emeigos_42,
    &Motor_enemigo::Emeigos_43,  &Motor_enemigo::Emeigos_44,  &Motor_enemigo::Emeigos_45,
    &Motor_enemigo::Emeigos_46,  &Motor_enemigo::Emeigos_47,  &Motor_enemigo::Emeigos_48,
    &Motor_enemigo::Emeigos_49,  &Motor_enemigo::Emeigos_50,  &Motor_enemigo::Emeigos_51,
    &Motor_enemigo::Emeigos_52,  &Motor_enemigo::Emeigos_53,  &Motor_enemigo::Emeigos_54,
    &Motor_enemigo::Emeigos_55,  &Motor_enemigo::Emeigos_56,  &Motor_enemigo::Emeigos_57,
    &Motor_enemigo::Emeigos_58,  &Motor_enemigo::Emeigos_59,  &Motor_enemigo::Emeigos_60,
    &Motor_enemigo::Emeigos_61,  &Motor_enemigo::Emeigos_62,  &Motor_enemigo::Emeigos_63,
    &Motor_enemigo::Emeigos_64,  &Motor_enemigo::Emeigos_65,  &Motor_enemigo::Emeigos_66,
    &Motor_enemigo::Emeigos_67,  &Motor_enemigo::Emeigos_68,  &Motor_enemigo::Emeigos_69,
    &Motor_enemigo::Emeigos_70,  &Motor_enemigo::Emeigos_71,  &Motor_enemigo::Emeigos_72,
    &Motor_enemigo::Emeigos_73,  &Motor_enemigo::Emeigos_74,  &Motor_enemigo::Emeigos_75,
    &Motor_enemigo::Emeigos_76,  &Motor_enemigo::Emeigos_77,  &Motor_enemigo::Emeigos_78,
    &Motor_enemigo::Emeigos_79,  &Motor_enemigo::Emeigos_80,  &Motor_enemigo::Emeigos_81,
    &Motor_enemigo::Emeigos_82,  &Motor_enemigo::Emeigos_83,  &Motor_enemigo::Emeigos_84,
    &Motor_enemigo::Emeigos_85,  &Motor_enemigo::Emeigos_86,  &Motor_enemigo::Emeigos_87,
    &Motor_enemigo::Emeigos_88,  &Motor_enemigo::Emeigos_89,  &Motor_enemigo::Emeigos_90,
    &Motor_enemigo::Emeigos_91,  &Motor_enemigo::Emeigos_92,  &Motor_enemigo::Emeigos_93,
    &Motor_enemigo::Emeigos_94,  &Motor_enemigo::Emeigos_95,  &Motor_enemigo::Emeigos_96,
    &Motor_enemigo::Emeigos_97,  &Motor_enemigo::Emeigos_98,  &Motor_enemigo::Emeigos_99,
    &Motor_enemigo::Emeigos_100, &Motor_enemigo::Emeigos_101, &Motor_enemigo::Emeigos_102,
    &Motor_enemigo::Emeigos_103, &Motor_enemigo::Emeigos_104, &Motor_enemigo::Emeigos_105,
    &Motor_enemigo::Emeigos_106, &Motor_enemigo::Emeigos_107, &Motor_enemigo::Emeigos_108,
    &Motor_enemigo::Emeigos_109, &Motor_enemigo::Emeigos_110, &Motor_enemigo::Emeigos_111,
    &Motor_enemigo::Emeigos_112, &Motor_enemigo::Emeigos_113, &Motor_enemigo::Emeigos_114,
    &Motor_enemigo::Emeigos_115, &Motor_enemigo::Emeigos_116, &Motor_enemigo::Emeigos_117,
    &Motor_enemigo::Emeigos_118, &Motor_enemigo::Emeigos_119, &Motor_enemigo::Emeigos_120,
    &Motor_enemigo::Emeigos_121, &Motor_enemigo::Emeigos_122, &Motor_enemigo::Emeigos_123,
    &Motor_enemigo::Emeigos_124, &Motor_enemigo::Emeigos_125, &Motor_enemigo::Emeigos_126,
    &Motor_enemigo::Emeigos_127, &Motor_enemigo::Emeigos_128, &Motor_enemigo::Emeigos_129,
    &Motor_enemigo::Emeigos_130, &Motor_enemigo::Emeigos_131, &Motor_enemigo::Emeigos_132,
    &Motor_enemigo::Emeigos_133, &Motor_enemigo::Emeigos_134, &Motor_enemigo::Emeigos_135,
    &Motor_enemigo::Emeigos_136, &Motor_enemigo::Emeigos_137, &Motor_enemigo::Emeigos_138,
    &Motor_enemigo::Emeigos_139, &Motor_enemigo::Emeigos_140, &Motor_enemigo::Emeigos_141,
    &Motor_enemigo::Emeigos_142, &Motor_enemigo::Emeigos_143, &Motor_enemigo::Emeigos_144,
    &Motor_enemigo::Emeigos_145, &Motor_enemigo::Emeigos_146, &Motor_enemigo::Emeigos_147,
    &Motor_enemigo::Emeigos_148, &Motor_enemigo::Emeigos_149, &Motor_enemigo::Emeigos_150,
    &Motor_enemigo::Emeigos_151, &Motor_enemigo::Emeigos_152, &Motor_enemigo::Emeigos_153,
    &Motor_enemigo::Emeigos_154, &Motor_enemigo::Emeigos_155, &Motor_enemigo::Emeigos_156,
    &Motor_enemigo::Emeigos_157, &Motor_enemigo::Emeigos_158, &Motor_enemigo::Emeigos_159,
    &Motor_enemigo::Emeigos_160, &Motor_enemigo::Emeigos_161, &Motor_enemigo::Emeigos_162,
    &Motor_enemigo::Emeigos_163, &Motor_enemigo::Emeigos_164, &Motor_enemigo::Emeigos_165,
    &Motor_enemigo::Emeigos_166, &Motor_enemigo::Emeigos_167, &Motor_enemigo::Emeigos_168,
    &Motor_enemigo::Emeigos_169, &Motor_enemigo::Emeigos_170, &Motor_enemigo::Emeigos_171,
    &Motor_enemigo::Emeigos_172, &Motor_enemigo::Emeigos_173, &Motor_enemigo::Emeigos_174,
    &Motor_enemigo::Emeigos_175, &Motor_enemigo::Emeigos_176, &Motor_enemigo::Emeigos_177,
    &Motor_enemigo::Emeigos_178, &Motor_enemigo::Emeigos_179, &Motor_enemigo::Emeigos_180,
    &Motor_enemigo::Emeigos_181, &Motor_enemigo::Emeigos_182, &Motor_enemigo::Emeigos_183,
    &Motor_enemigo::Emeigos_184, &Motor_enemigo::Emeigos_185, &Motor_enemigo::Emeigos_186,
    &Motor_enemigo::Emeigos_187, &Motor_enemigo::Emeigos_188, &Motor_enemigo::Emeigos_189,
    &Motor_enemigo::Emeigos_190, &Motor_enemigo::Emeigos_191, &Motor_enemigo::Emeigos_192,
    &Motor_enemigo::Emeigos_193, &Motor_enemigo::Emeigos_194, &Motor_enemigo::Emeigos_195,
    &Motor_enemigo::Emeigos_196, &Motor_enemigo::Emeigos_197, &Motor_enemigo::Emeigos_198,
    &Motor_enemigo::Emeigos_199, &Motor_enemigo::Emeigos_200, &Motor_enemigo::Emeigos_201,
    &Motor_enemigo::Emeigos_202, &Motor_enemigo::Emeigos_203, &Motor_enemigo::Emeigos_204,
    &Motor_enemigo::Emeigos_205, &Motor_enemigo::Emeigos_206, &Motor_enemigo::Emeigos_207,
    &Motor_enemigo::Emeigos_208, &Motor_enemigo::Emeigos_209, &Motor_enemigo::Emeigos_210,
    &Motor_enemigo::Emeigos_211, &Motor_enemigo::Emeigos_212, &Motor_enemigo::Emeigos_213,
    &Motor_enemigo::Emeigos_214, &Motor_enemigo::Emeigos_215, &Motor_enemigo::Emeigos_216,
    &Motor_enemigo::Emeigos_217, &Motor_enemigo::Emeigos_218, &Motor_enemigo::Emeigos_219,
    &Motor_enemigo::Emeigos_220, &Motor_enemigo::Emeigos_221, &Motor_enemigo::Emeigos_222,
    &Motor_enemigo::Emeigos_223, &Motor_enemigo::Emeigos_224, &Motor_enemigo::Emeigos_225,
    &Motor_enemigo::Emeigos_226, &Motor_enemigo::Emeigos_227,
};

} // namespace

// Looks up a group by its number, counted from 1: 1 reads tabla[0], 181 reads tabla[180] and 227
// reads tabla[226]. Both ends are checked before the table is touched, so 0 and 228 throw instead
// of reading outside it. The result is a reference to the field itself, which lets a caller fill
// the template as well as read it; it stays valid only as long as this object does. The field may
// still be unset, as only the number is checked.
engine::Ref<engine::Object>& Motor_enemigo::plantilla(int k) {
    if (k < 1 || k > plantillas)
        throw std::out_of_range("Motor_enemigo: no template " + std::to_string(k) + ", only 1.." +
                                std::to_string(plantillas));
    return this->*tabla[k - 1];
}

// Remembers the spawn point's own object as the anchor. Until this has run padre is empty, so a
// placement asked for earlier has nowhere to put its group.
void Motor_enemigo::on_start() {
    padre = object();
}

// The entry test decides from the other object's tag and the counter whether to place. The counter
// is also handed to the clone step, so a group placed by a direct call changes the value the next
// entry is tested against. The result of the placement is not used here; only direct callers see
// it.
void Motor_enemigo::on_trigger_begin(engine::Object& other) {
    if (mundo::entrada(other.tag(), e)) Posicionar_enemigos();
}

// Joins the three steps of a placement and can be called without the trigger, in which case the
// entry test is skipped. The anchor is copied from padre on each call, so posicion_real always
// reflects the latest attempt, even one that places nothing.
bool Motor_enemigo::Posicionar_enemigos() {
    posicion_real = padre;
    // The draw takes the enemy bands and the bear, and leaves its number in selector, which the
    // lines below depend on. When it reports false, the method stops before that number is read.
    if (!mundo::sortear_con_oso(oso_script, mundo::bandas_enemigos, selector, n_1, n_2, object()))
        return false;
    // A number outside 1..227 means that no group was drawn, as in the time gap the header
    // describes. It has to be caught before plantilla, which would throw for it. For example,
    // selector 0 returns true with nothing cloned, while selector 200 passes and leads to
    // tabla[199], the field Emeigos_200.
    if (selector < 1 || selector > plantillas) return true; // nothing drawn: nothing to place
    // The template reference is passed by value, so the clone step works on its own copy of the
    // handle and the field keeps its setting. Its result becomes the result of the whole
    // placement.
    return Enemigos_posicionar(posicion_real, plantilla(selector));
}

// Requests the clone for whichever anchor and template it is given, without checking that
// n_enemigo matches selector. The text is built from selector alone: after a draw of 200 it is
// "Emeigos_200". Anyone calling this directly with another template still gets the last drawn
// number in the text, or "Emeigos_0" if nothing has been drawn yet.
bool Motor_enemigo::Enemigos_posicionar(engine::Ref<engine::Object> nueva_posicion,
                                        engine::Ref<engine::Object> n_enemigo) {
    return mundo::clonar_en(nueva_posicion, n_enemigo, e, object(),
                            "Emeigos_" + std::to_string(selector));
}

// Lists groups 1 to 180; the rest follow in the next list. Adding a group means changing four
// places together: the field, plantillas, the table and one of these lists.
ENGINE_INSPECT(Motor_enemigo, Emeigos_1, Emeigos_2, Emeigos_3, Emeigos_4, Emeigos_5, Emeigos_6,
               Emeigos_7, Emeigos_8, Emeigos_9, Emeigos_10, Emeigos_11, Emeigos_12, Emeigos_13,
               Emeigos_14, Emeigos_15, Emeigos_16, Emeigos_17, Emeigos_18, Emeigos_19, Emeigos_20,
               Emeigos_21, Emeigos_22, Emeigos_23, Emeigos_24, Emeigos_25, Emeigos_26, Emeigos_27,
               Emeigos_28, Emeigos_29, Emeigos_30, Emeigos_31, Emeigos_32, Emeigos_33, Emeigos_34,
               Emeigos_35, Emeigos_36, Emeigos_37, Emeigos_38, Emeigos_39, Emeigos_40, Emeigos_41,
               Emeigos_42, Emeigos_43, Emeigos_44, Emeigos_45, Emeigos_46, Emeigos_47, Emeigos_48,
               Emeigos_49, Emeigos_50, Emeigos_51, Emeigos_52, Emeigos_53, Emeigos_54, Emeigos_55,
               Emeigos_56, Emeigos_57, Emeigos_58, Emeigos_59, Emeigos_60, Emeigos_61, Emeigos_62,
               Emeigos_63, Emeigos_64, Emeigos_65, Emeigos_66, Emeigos_67, Emeigos_68, Emeigos_69,
               Emeigos_70, Emeigos_71, Emeigos_72, Emeigos_73, Emeigos_74, Emeigos_75, Emeigos_76,
               Emeigos_77, Emeigos_78, Emeigos_79, Emeigos_80, Emeigos_81, Emeigos_82, Emeigos_83,
               Emeigos_84, Emeigos_85, Emeigos_86, Emeigos_87, Emeigos_88, Emeigos_89, Emeigos_90,
               Emeigos_91, Emeigos_92, Emeigos_93, Emeigos_94, Emeigos_95, Emeigos_96, Emeigos_97,
               Emeigos_98, Emeigos_99, Emeigos_100, Emeigos_101, Emeigos_102, Emeigos_103,
               Emeigos_104, Emeigos_105, Emeigos_106, Emeigos_107, Emeigos_108, Emeigos_109,
               Emeigos_110, Emeigos_111, Emeigos_112, Emeigos_113, Emeigos_114, Emeigos_115,
               Emeigos_116, Emeigos_117, Emeigos_118, Emeigos_119, Emeigos_120, Emeigos_121,
               Emeigos_122, Emeigos_123, Emeigos_124, Emeigos_125, Emeigos_126, Emeigos_127,
               Emeigos_128, Emeigos_129, Emeigos_130, Emeigos_131, Emeigos_132, Emeigos_133,
               Emeigos_134, Emeigos_135, Emeigos_136, Emeigos_137, Emeigos_138, Emeigos_139,
               Emeigos_140, Emeigos_141, Emeigos_142, Emeigos_143, Emeigos_144, Emeigos_145,
               Emeigos_146, Emeigos_147, Emeigos_148, Emeigos_149, Emeigos_150, Emeigos_151,
               Emeigos_152, Emeigos_153, Emeigos_154, Emeigos_155, Emeigos_156, Emeigos_157,
               Emeigos_158, Emeigos_159, Emeigos_160, Emeigos_161, Emeigos_162, Emeigos_163,
               Emeigos_164, Emeigos_165, Emeigos_166, Emeigos_167, Emeigos_168, Emeigos_169,
               Emeigos_170, Emeigos_171, Emeigos_172, Emeigos_173, Emeigos_174, Emeigos_175,
               Emeigos_176, Emeigos_177, Emeigos_178, Emeigos_179, Emeigos_180);
// Carries on at 181 and ends at 227, the value of plantillas, so the two lists cover each group
// once with no overlap.
ENGINE_INSPECT(Motor_enemigo, Emeigos_181, Emeigos_182, Emeigos_183, Emeigos_184, Emeigos_185,
               Emeigos_186, Emeigos_187, Emeigos_188, Emeigos_189, Emeigos_190, Emeigos_191,
               Emeigos_192, Emeigos_193, Emeigos_194, Emeigos_195, Emeigos_196, Emeigos_197,
               Emeigos_198, Emeigos_199, Emeigos_200, Emeigos_201, Emeigos_202, Emeigos_203,
               Emeigos_204, Emeigos_205, Emeigos_206, Emeigos_207, Emeigos_208, Emeigos_209,
               Emeigos_210, Emeigos_211, Emeigos_212, Emeigos_213, Emeigos_214, Emeigos_215,
               Emeigos_216, Emeigos_217, Emeigos_218, Emeigos_219, Emeigos_220, Emeigos_221,
               Emeigos_222, Emeigos_223, Emeigos_224, Emeigos_225, Emeigos_226, Emeigos_227);
// The bear reference is listed apart from the templates; the draw needs it to be set.
ENGINE_INSPECT(Motor_enemigo, oso_script);
// Only the placing operation without arguments is offered as an action; the clone step needs an
// anchor and a template and is left out.
ENGINE_ACTIONS(Motor_enemigo, Posicionar_enemigos);
