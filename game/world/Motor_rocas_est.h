#pragma once
// A spawn point of static rock sets: the first time the unprotected bear enters its trigger it
// places one of its 76 sets, chosen by the run time's band.
// The bear's named spawn slots call the placing operation directly.
#include "engine/core/Object.h"

class Oso;

class Motor_rocas_est final : public engine::Behaviour<Motor_rocas_est> {
public:
    // Static rock sets 1..76: template k is what a draw of k places.
    engine::Ref<engine::Object> M_roca_1, M_roca_2, M_roca_3, M_roca_4, M_roca_5, M_roca_6;
    engine::Ref<engine::Object> M_roca_7, M_roca_8, M_roca_9, M_roca_10, M_roca_11, M_roca_12;
    engine::Ref<engine::Object> M_roca_13, M_roca_14, M_roca_15, M_roca_16, M_roca_17, M_roca_18;
    engine::Ref<engine::Object> M_roca_19, M_roca_20, M_roca_21, M_roca_22, M_roca_23, M_roca_24;
    engine::Ref<engine::Object> M_roca_25, M_roca_26, M_roca_27, M_roca_28, M_roca_29, M_roca_30;
    engine::Ref<engine::Object> M_roca_31, M_roca_32, M_roca_33, M_roca_34, M_roca_35, M_roca_36;
    engine::Ref<engine::Object> M_roca_37, M_roca_38, M_roca_39, M_roca_40, M_roca_41, M_roca_42;
    engine::Ref<engine::Object> M_roca_43, M_roca_44, M_roca_45, M_roca_46, M_roca_47, M_roca_48;
    engine::Ref<engine::Object> M_roca_49, M_roca_50, M_roca_51, M_roca_52, M_roca_53, M_roca_54;
    engine::Ref<engine::Object> M_roca_55, M_roca_56, M_roca_57, M_roca_58, M_roca_59, M_roca_60;
    engine::Ref<engine::Object> M_roca_61, M_roca_62, M_roca_63, M_roca_64, M_roca_65, M_roca_66;
    engine::Ref<engine::Object> M_roca_67, M_roca_68, M_roca_69, M_roca_70, M_roca_71, M_roca_72;
    engine::Ref<engine::Object> M_roca_73, M_roca_74, M_roca_75, M_roca_76;
    engine::Ref<Oso> oso_script; // the bear whose run time chooses the band

    static constexpr int plantillas = 76;
    // Template k (1..76) by number, for the scene builders; throws std::out_of_range outside.
    engine::Ref<engine::Object>& plantilla(int k);

    void on_start() override;
    void on_trigger_begin(engine::Object& other) override;

    // Draws a template number by the run-time bands and places it. False when it could not
    // (no bear set, no anchor yet, or the template drawn is not set).
    bool Posicionar_rocas();
    // The clone operation: `n_rocas` at the anchor, as its child; raises the counter.
    bool M_rocas_modelos(engine::Ref<engine::Object> nueva_posicion,
                         engine::Ref<engine::Object> n_rocas);

private:
    engine::Ref<engine::Object> padre;         // the spawn point's own object
    engine::Ref<engine::Object> posicion_real; // the anchor of the last placement
    int r = 1;        // raised by entries of the bear and by each placement
    int selector = 0; // template number of the last draw
    int n_1 = 0;      // the bounds drawn in the late band
    int n_2 = 0;
};
