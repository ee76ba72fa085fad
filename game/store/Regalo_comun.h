#pragma once
// What the three gift-opening screens share: the prize display of the scene's Store and the
// sounds they play.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

class Store;
class Control_sonido;

namespace regalo {

// A click or prize sound at the effects volume.
void sonar(engine::Ref<engine::AudioSource> fuente, engine::Ref<Control_sonido> control);

// The prize step: the prize picture of the code last drawn, and its text ("+ 1" for one item,
// "+ N" with the super box's quantity, "+ coins" for a coin prize). The prize counts as on
// screen from here, so a doubling video may grant it again.
void mostrar_premio(Store& store, bool con_cantidad);

// The prize picture hidden and its text emptied.
void vaciar_premio(Store& store);

// Seconds of the screens' steps.
inline constexpr float espera_premio = 0.3f;
inline constexpr float espera_siguiente = 1.5f;
inline constexpr float espera_cerrar = 0.2f;
inline constexpr float espera_caja = 0.5f;
inline constexpr float espera_salir = 0.5f;

} // namespace regalo
