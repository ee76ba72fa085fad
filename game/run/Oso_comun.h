#pragma once
// What the files of the bear share and no other component needs: showing, hiding and writing
// its widgets. The bear's class is split by section over the Oso_*.cpp files; Oso.h stays what
// the rest of the game includes.
#include "engine/core/NumberText.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <utility>

namespace oso_comun {

inline void mostrar(const engine::Ref<engine::Object>& o) {
    o->set_active(true);
}
inline void ocultar(const engine::Ref<engine::Object>& o) {
    o->set_active(false);
}
inline void escribir(const engine::Ref<engine::Text>& t, std::string s) {
    t->text = std::move(s);
}
inline std::string entero(float v) {
    return std::to_string(engine::to_int(v));
}

} // namespace oso_comun
