#pragma once
// What the play scene's advert components share: the configured application identifier, the
// shared rewarded video, and the subscription of a component's reward handler.
#include "engine/ads/Ads.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/ads/Unidades.h"

#include <string>

namespace anuncios {

// The application identifier and unit identifiers come from the settings, so a scene that sets
// none still asks the network for real adverts; a scene may overwrite them. Without a running
// world (a bare construction) they stay empty.
inline std::string configurado(std::string_view unidad) {
    const engine::World* w = engine::World::current_or_null();
    return w ? unidad_configurada(w->settings(), unidad) : std::string();
}
inline std::string app_configurada() {
    const engine::World* w = engine::World::current_or_null();
    return w ? app_configurada(w->settings()) : std::string();
}

inline engine::ads::Network& red() {
    return engine::world().ads();
}

// Fetches the shared rewarded video into `campo` and loads it with a unit.
inline void pedir_video(engine::ads::RewardedVideo*& campo, const std::string& unidad) {
    campo = &red().rewarded();
    campo->load(unidad);
}

// One more subscription of the component's `Recompensa_video`; it ends with the component.
template <class C> void suscribir(C& componente) {
    engine::Ref<C> self(componente);
    red().rewarded().subscribe([self](const engine::ads::Reward& r) { self->Recompensa_video(r); },
                               [self] { return self.valid(); });
}

// The rewarded-video show of every advert button: nothing while the shared video is not
// loaded; otherwise set the request flag, show, subscribe and request the next video.
template <class C, class Flag, class Pedir>
void mostrar_video(C& componente, Flag& bandera, Pedir pedir) {
    auto& video = red().rewarded();
    if (!video.is_loaded()) return;
    bandera = 1;
    video.show();
    suscribir(componente);
    pedir();
}

} // namespace anuncios
