#pragma once
// A spawn point of enemy groups: the first time the unprotected bear enters its trigger it places
// one of its 227 groups, chosen by the run time's band, as a child of itself.
// The bear's named spawn slots call the placing operation directly.
#include "engine/core/Object.h"

class Oso;

class Motor_enemigo final : public engine::Behaviour<Motor_enemigo> {
public:
    // Enemy groups 1..227: template k is what a draw of k places.
    engine::Ref<engine::Object> Emeigos_1, Emeigos_2, Emeigos_3, Emeigos_4, Emeigos_5, Emeigos_6;
    engine::Ref<engine::Object> Emeigos_7, Emeigos_8, Emeigos_9, Emeigos_10, Emeigos_11, Emeigos_12;
    engine::Ref<engine::Object> Emeigos_13, Emeigos_14, Emeigos_15, Emeigos_16, Emeigos_17;
    engine::Ref<engine::Object> Emeigos_18, Emeigos_19, Emeigos_20, Emeigos_21, Emeigos_22;
    engine::Ref<engine::Object> Emeigos_23, Emeigos_24, Emeigos_25, Emeigos_26, Emeigos_27;
    engine::Ref<engine::Object> Emeigos_28, Emeigos_29, Emeigos_30, Emeigos_31, Emeigos_32;
    engine::Ref<engine::Object> Emeigos_33, Emeigos_34, Emeigos_35, Emeigos_36, Emeigos_37;
    engine::Ref<engine::Object> Emeigos_38, Emeigos_39, Emeigos_40, Emeigos_41, Emeigos_42;
    engine::Ref<engine::Object> Emeigos_43, Emeigos_44, Emeigos_45, Emeigos_46, Emeigos_47;
    engine::Ref<engine::Object> Emeigos_48, Emeigos_49, Emeigos_50, Emeigos_51, Emeigos_52;
    engine::Ref<engine::Object> Emeigos_53, Emeigos_54, Emeigos_55, Emeigos_56, Emeigos_57;
    engine::Ref<engine::Object> Emeigos_58, Emeigos_59, Emeigos_60, Emeigos_61, Emeigos_62;
    engine::Ref<engine::Object> Emeigos_63, Emeigos_64, Emeigos_65, Emeigos_66, Emeigos_67;
    engine::Ref<engine::Object> Emeigos_68, Emeigos_69, Emeigos_70, Emeigos_71, Emeigos_72;
    engine::Ref<engine::Object> Emeigos_73, Emeigos_74, Emeigos_75, Emeigos_76, Emeigos_77;
    engine::Ref<engine::Object> Emeigos_78, Emeigos_79, Emeigos_80, Emeigos_81, Emeigos_82;
    engine::Ref<engine::Object> Emeigos_83, Emeigos_84, Emeigos_85, Emeigos_86, Emeigos_87;
    engine::Ref<engine::Object> Emeigos_88, Emeigos_89, Emeigos_90, Emeigos_91, Emeigos_92;
    engine::Ref<engine::Object> Emeigos_93, Emeigos_94, Emeigos_95, Emeigos_96, Emeigos_97;
    engine::Ref<engine::Object> Emeigos_98, Emeigos_99, Emeigos_100, Emeigos_101, Emeigos_102;
    engine::Ref<engine::Object> Emeigos_103, Emeigos_104, Emeigos_105, Emeigos_106, Emeigos_107;
    engine::Ref<engine::Object> Emeigos_108, Emeigos_109, Emeigos_110, Emeigos_111, Emeigos_112;
    engine::Ref<engine::Object> Emeigos_113, Emeigos_114, Emeigos_115, Emeigos_116, Emeigos_117;
    engine::Ref<engine::Object> Emeigos_118, Emeigos_119, Emeigos_120, Emeigos_121, Emeigos_122;
    engine::Ref<engine::Object> Emeigos_123, Emeigos_124, Emeigos_125, Emeigos_126, Emeigos_127;
    engine::Ref<engine::Object> Emeigos_128, Emeigos_129, Emeigos_130, Emeigos_131, Emeigos_132;
    engine::Ref<engine::Object> Emeigos_133, Emeigos_134, Emeigos_135, Emeigos_136, Emeigos_137;
    engine::Ref<engine::Object> Emeigos_138, Emeigos_139, Emeigos_140, Emeigos_141, Emeigos_142;
    engine::Ref<engine::Object> Emeigos_143, Emeigos_144, Emeigos_145, Emeigos_146, Emeigos_147;
    engine::Ref<engine::Object> Emeigos_148, Emeigos_149, Emeigos_150, Emeigos_151, Emeigos_152;
    engine::Ref<engine::Object> Emeigos_153, Emeigos_154, Emeigos_155, Emeigos_156, Emeigos_157;
    engine::Ref<engine::Object> Emeigos_158, Emeigos_159, Emeigos_160, Emeigos_161, Emeigos_162;
    engine::Ref<engine::Object> Emeigos_163, Emeigos_164, Emeigos_165, Emeigos_166, Emeigos_167;
    engine::Ref<engine::Object> Emeigos_168, Emeigos_169, Emeigos_170, Emeigos_171, Emeigos_172;
    engine::Ref<engine::Object> Emeigos_173, Emeigos_174, Emeigos_175, Emeigos_176, Emeigos_177;
    engine::Ref<engine::Object> Emeigos_178, Emeigos_179, Emeigos_180, Emeigos_181, Emeigos_182;
    engine::Ref<engine::Object> Emeigos_183, Emeigos_184, Emeigos_185, Emeigos_186, Emeigos_187;
    engine::Ref<engine::Object> Emeigos_188, Emeigos_189, Emeigos_190, Emeigos_191, Emeigos_192;
    engine::Ref<engine::Object> Emeigos_193, Emeigos_194, Emeigos_195, Emeigos_196, Emeigos_197;
    engine::Ref<engine::Object> Emeigos_198, Emeigos_199, Emeigos_200, Emeigos_201, Emeigos_202;
    engine::Ref<engine::Object> Emeigos_203, Emeigos_204, Emeigos_205, Emeigos_206, Emeigos_207;
    engine::Ref<engine::Object> Emeigos_208, Emeigos_209, Emeigos_210, Emeigos_211, Emeigos_212;
    engine::Ref<engine::Object> Emeigos_213, Emeigos_214, Emeigos_215, Emeigos_216, Emeigos_217;
    engine::Ref<engine::Object> Emeigos_218, Emeigos_219, Emeigos_220, Emeigos_221, Emeigos_222;
    engine::Ref<engine::Object> Emeigos_223, Emeigos_224, Emeigos_225, Emeigos_226, Emeigos_227;
    engine::Ref<Oso> oso_script; // the bear whose run time chooses the band

    static constexpr int plantillas = 227;
    // Template k (1..227) by number, for the scene builders; throws std::out_of_range outside.
    engine::Ref<engine::Object>& plantilla(int k);

    void on_start() override;
    void on_trigger_begin(engine::Object& other) override;

    // Draws a template number by the run-time bands and places it. False when it could not
    // (no bear set, no anchor yet, or the template drawn is not set). A draw in the gap of 300 < t
    // < 360 s places nothing and is no failure.
    bool Posicionar_enemigos();
    // The clone operation: `n_enemigo` at the anchor, as its child; raises the counter.
    bool Enemigos_posicionar(engine::Ref<engine::Object> nueva_posicion,
                             engine::Ref<engine::Object> n_enemigo);

private:
    engine::Ref<engine::Object> padre;         // the spawn point's own object
    engine::Ref<engine::Object> posicion_real; // the anchor of the last placement
    int e = 1;        // raised by entries of the bear and by each placement
    int selector = 0; // template number of the last draw
    int n_1 = 0;      // the bounds drawn in the late band
    int n_2 = 0;
};
