/*
 * Chooses and places the content of spawn points. A trigger entry is filtered by entrada, the
 * bear's run time picks a number through the bands, and clonar_en puts the matching template under
 * the anchor. The caller owns the selector and the counter, which carry state between these steps.
 */
#include "game/world/Bandas.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/Etiquetas.h"
#include "game/run/Oso.h"

#include <string>

namespace mundo {
namespace {

int sorteo(Rango r) {
    // The engine's upper bound is exclusive, so {1, 55} becomes range(1, 56) and 55 can be drawn.
    return engine::random().range(r.desde, r.hasta + 1);
}

void fallo(const engine::Object& quien, const std::string& que) {
    engine::log("spawn point '" + quien.name() + "': " + que + "; nothing placed");
}

} // namespace

void sortear(const Tabla_bandas& tabla, float t, int& selector, int& n_1, int& n_2) {
    if (t < tabla.primera_hasta) selector = sorteo(tabla.primera);
    for (int i = 0; i < tabla.n_medias; ++i) {
        const Banda& b = tabla.medias[static_cast<size_t>(i)];
        if (t >= b.desde && t <= b.hasta) selector = sorteo(b.numeros);
    }
    if (t >= tabla.tardia_desde) {
        n_1 = sorteo(tabla.n_1);
        n_2 = sorteo(tabla.n_2);
        // Needs n_1 below n_2. For enemies the closest draw is 100 and 120, giving 100..119.
        selector = engine::random().range(n_1, n_2);
    }
}

bool entrada(std::string_view tag, int& contador) {
    if (tag != core::tag_oso) return false;
    contador += 1;
    // From 1, the first entry gives 2 and places, the clone makes it 3, and the next entry gives 4
    // and is refused.
    return contador <= 2;
}

bool sortear_con_oso(const engine::Ref<Oso>& oso, const Tabla_bandas& tabla, int& selector,
                     int& n_1, int& n_2, const engine::Object& quien) {
    const Oso* o = oso.get();
    if (!o) {
        fallo(quien, "no bear set to read the run time from");
        return false;
    }
    sortear(tabla, o->tiempo_motor, selector, n_1, n_2);
    return true;
}

bool clonar_en(const engine::Ref<engine::Object>& ancla,
               const engine::Ref<engine::Object>& plantilla, int& contador,
               const engine::Object& quien, std::string_view nombre_plantilla) {
    engine::Object* a = ancla.get();
    const engine::Object* p = plantilla.get();
    if (!a) {
        fallo(quien, "not started yet, it has no anchor");
        return false;
    }
    if (!p) {
        fallo(quien, "template " + std::string(nombre_plantilla) + " is not set");
        return false;
    }
    engine::clone(*p, a->position(), a);
    // Raised only after a placement, so a failed one leaves the count alone.
    contador += 1;
    return true;
}

} // namespace mundo
