#pragma once
// A spawn point of coin patterns: the first time the unprotected bear enters its trigger it
// places one of its 101 patterns, chosen by the run time's band.
// The bear's named spawn slots call the placing operation directly.
#include "engine/core/Object.h"

class Oso;

class Monedas_random final : public engine::Behaviour<Monedas_random> {
public:
    // Coin patterns 1..101: template k is what a draw of k places.
    engine::Ref<engine::Object> Modelo_1, Modelo_2, Modelo_3, Modelo_4, Modelo_5, Modelo_6;
    engine::Ref<engine::Object> Modelo_7, Modelo_8, Modelo_9, Modelo_10, Modelo_11, Modelo_12;
    engine::Ref<engine::Object> Modelo_13, Modelo_14, Modelo_15, Modelo_16, Modelo_17, Modelo_18;
    engine::Ref<engine::Object> Modelo_19, Modelo_20, Modelo_21, Modelo_22, Modelo_23, Modelo_24;
    engine::Ref<engine::Object> Modelo_25, Modelo_26, Modelo_27, Modelo_28, Modelo_29, Modelo_30;
    engine::Ref<engine::Object> Modelo_31, Modelo_32, Modelo_33, Modelo_34, Modelo_35, Modelo_36;
    engine::Ref<engine::Object> Modelo_37, Modelo_38, Modelo_39, Modelo_40, Modelo_41, Modelo_42;
    engine::Ref<engine::Object> Modelo_43, Modelo_44, Modelo_45, Modelo_46, Modelo_47, Modelo_48;
    engine::Ref<engine::Object> Modelo_49, Modelo_50, Modelo_51, Modelo_52, Modelo_53, Modelo_54;
    engine::Ref<engine::Object> Modelo_55, Modelo_56, Modelo_57, Modelo_58, Modelo_59, Modelo_60;
    engine::Ref<engine::Object> Modelo_61, Modelo_62, Modelo_63, Modelo_64, Modelo_65, Modelo_66;
    engine::Ref<engine::Object> Modelo_67, Modelo_68, Modelo_69, Modelo_70, Modelo_71, Modelo_72;
    engine::Ref<engine::Object> Modelo_73, Modelo_74, Modelo_75, Modelo_76, Modelo_77, Modelo_78;
    engine::Ref<engine::Object> Modelo_79, Modelo_80, Modelo_81, Modelo_82, Modelo_83, Modelo_84;
    engine::Ref<engine::Object> Modelo_85, Modelo_86, Modelo_87, Modelo_88, Modelo_89, Modelo_90;
    engine::Ref<engine::Object> Modelo_91, Modelo_92, Modelo_93, Modelo_94, Modelo_95, Modelo_96;
    engine::Ref<engine::Object> Modelo_97, Modelo_98, Modelo_99, Modelo_100, Modelo_101;
    engine::Ref<Oso> oso_script; // the bear whose run time chooses the band

    static constexpr int plantillas = 101;
    // Template k (1..101) by number, for the scene builders; throws std::out_of_range outside.
    engine::Ref<engine::Object>& plantilla(int k);

    void on_start() override;
    void on_trigger_begin(engine::Object& other) override;

    // Draws a template number by the run-time bands and places it. False when it could not
    // (no bear set, no anchor yet, or the template drawn is not set).
    bool Posicionar_monedas();
    // The clone operation: `n_monedas` at the anchor, as its child; raises the counter.
    bool Modelos_monedas(engine::Ref<engine::Object> nueva_posicion,
                         engine::Ref<engine::Object> n_monedas);

private:
    engine::Ref<engine::Object> padre;         // the spawn point's own object
    engine::Ref<engine::Object> posicion_real; // the anchor of the last placement
    int i = 1;        // raised by entries of the bear and by each placement
    int selector = 0; // template number of the last draw
    int n_1 = 0;      // the bounds drawn in the late band
    int n_2 = 0;
};
