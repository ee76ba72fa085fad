#pragma once
// A spawn point of random objects (pickups and small hazards): the first time the unprotected
// bear enters its trigger it places one of its 200 objects, chosen by the run time's band.
// The bear's named spawn slots call the placing operation directly.
#include "engine/core/Object.h"

class Oso;

class Motor_random final : public engine::Behaviour<Motor_random> {
public:
    // Random objects 1..200: template k is what a draw of k places.
    engine::Ref<engine::Object> Random_1, Random_2, Random_3, Random_4, Random_5, Random_6;
    engine::Ref<engine::Object> Random_7, Random_8, Random_9, Random_10, Random_11, Random_12;
    engine::Ref<engine::Object> Random_13, Random_14, Random_15, Random_16, Random_17, Random_18;
    engine::Ref<engine::Object> Random_19, Random_20, Random_21, Random_22, Random_23, Random_24;
    engine::Ref<engine::Object> Random_25, Random_26, Random_27, Random_28, Random_29, Random_30;
    engine::Ref<engine::Object> Random_31, Random_32, Random_33, Random_34, Random_35, Random_36;
    engine::Ref<engine::Object> Random_37, Random_38, Random_39, Random_40, Random_41, Random_42;
    engine::Ref<engine::Object> Random_43, Random_44, Random_45, Random_46, Random_47, Random_48;
    engine::Ref<engine::Object> Random_49, Random_50, Random_51, Random_52, Random_53, Random_54;
    engine::Ref<engine::Object> Random_55, Random_56, Random_57, Random_58, Random_59, Random_60;
    engine::Ref<engine::Object> Random_61, Random_62, Random_63, Random_64, Random_65, Random_66;
    engine::Ref<engine::Object> Random_67, Random_68, Random_69, Random_70, Random_71, Random_72;
    engine::Ref<engine::Object> Random_73, Random_74, Random_75, Random_76, Random_77, Random_78;
    engine::Ref<engine::Object> Random_79, Random_80, Random_81, Random_82, Random_83, Random_84;
    engine::Ref<engine::Object> Random_85, Random_86, Random_87, Random_88, Random_89, Random_90;
    engine::Ref<engine::Object> Random_91, Random_92, Random_93, Random_94, Random_95, Random_96;
    engine::Ref<engine::Object> Random_97, Random_98, Random_99, Random_100, Random_101, Random_102;
    engine::Ref<engine::Object> Random_103, Random_104, Random_105, Random_106, Random_107;
    engine::Ref<engine::Object> Random_108, Random_109, Random_110, Random_111, Random_112;
    engine::Ref<engine::Object> Random_113, Random_114, Random_115, Random_116, Random_117;
    engine::Ref<engine::Object> Random_118, Random_119, Random_120, Random_121, Random_122;
    engine::Ref<engine::Object> Random_123, Random_124, Random_125, Random_126, Random_127;
    engine::Ref<engine::Object> Random_128, Random_129, Random_130, Random_131, Random_132;
    engine::Ref<engine::Object> Random_133, Random_134, Random_135, Random_136, Random_137;
    engine::Ref<engine::Object> Random_138, Random_139, Random_140, Random_141, Random_142;
    engine::Ref<engine::Object> Random_143, Random_144, Random_145, Random_146, Random_147;
    engine::Ref<engine::Object> Random_148, Random_149, Random_150, Random_151, Random_152;
    engine::Ref<engine::Object> Random_153, Random_154, Random_155, Random_156, Random_157;
    engine::Ref<engine::Object> Random_158, Random_159, Random_160, Random_161, Random_162;
    engine::Ref<engine::Object> Random_163, Random_164, Random_165, Random_166, Random_167;
    engine::Ref<engine::Object> Random_168, Random_169, Random_170, Random_171, Random_172;
    engine::Ref<engine::Object> Random_173, Random_174, Random_175, Random_176, Random_177;
    engine::Ref<engine::Object> Random_178, Random_179, Random_180, Random_181, Random_182;
    engine::Ref<engine::Object> Random_183, Random_184, Random_185, Random_186, Random_187;
    engine::Ref<engine::Object> Random_188, Random_189, Random_190, Random_191, Random_192;
    engine::Ref<engine::Object> Random_193, Random_194, Random_195, Random_196, Random_197;
    engine::Ref<engine::Object> Random_198, Random_199, Random_200;
    engine::Ref<Oso> oso_script; // the bear whose run time chooses the band

    static constexpr int plantillas = 200;
    // Template k (1..200) by number, for the scene builders; throws std::out_of_range outside.
    engine::Ref<engine::Object>& plantilla(int k);

    void on_start() override;
    void on_trigger_begin(engine::Object& other) override;

    // Draws a template number by the run-time bands and places it. False when it could not
    // (no bear set, no anchor yet, or the template drawn is not set).
    bool Posicionar_objeto_random();
    // The clone operation: `n_random` at the anchor, as its child; raises the counter.
    bool Random_modelos(engine::Ref<engine::Object> nueva_posicion,
                        engine::Ref<engine::Object> n_random);

private:
    engine::Ref<engine::Object> padre;         // the spawn point's own object
    engine::Ref<engine::Object> posicion_real; // the anchor of the last placement
    int x = 1;        // raised by entries of the bear and by each placement
    int selector = 0; // template number of the last draw
    int n_1 = 0;      // the bounds drawn in the late band
    int n_2 = 0;
};
