#include "game/ads/Red_ads_iniciar.h"

#include "engine/core/Inspect.h"
#include "game/ads/Anuncios.h"

#include <functional>
#include <memory>

namespace {
// The start status is not used: the game asks for adverts whatever it says.
const std::function<void(int)>& al_iniciar() {
    static const auto callback = std::make_shared<std::function<void(int)>>([](int) {});
    return *callback;
}
} // namespace

void Red_ads_iniciar::on_start() {
    anuncios::red().start(al_iniciar());
}
