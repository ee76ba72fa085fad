#pragma once
// What the files of the power-up engine share and no other component needs: showing its widgets
// and writing coin counts. The class is split by section over the Power_ups_*.cpp files;
// Power_ups.h stays what the rest of the game includes.
#include "engine/core/NumberText.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/powerups/Tipos_power_up.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace power_ups_comun {

inline std::string entero(float v) {
    return std::to_string(engine::to_int(v));
}

// A coin balance as a whole number, however large: never with an exponent.
inline std::string monedas_text(float v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::trunc(v)) + 0.0);
    return buf;
}

inline void mostrar(const engine::Ref<engine::Object>& o, bool on) {
    o->set_active(on);
}

// An icon's code goes to its animator's "power_up"; the image beside it draws the code's look.
inline void mostrar_icono(const engine::Ref<engine::Animator>& anim, int codigo) {
    anim->set_int("power_up", codigo);
    if (auto* imagen = anim->object().find_component<engine::Image>())
        if (const char* look = look_de_icono(codigo)) imagen->look = look;
}

} // namespace power_ups_comun
