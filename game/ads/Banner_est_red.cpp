/*
 * Starts the network when the component starts, then has the view holder create, load and show a
 * banner with the unit identifier read at construction; a scene control can destroy it.
 */
#include "game/ads/Banner_est_red.h"

#include "engine/core/Inspect.h"
#include "game/ads/Anuncios.h"

Banner_est_red::Banner_est_red()
    : appID(anuncios::app_configurada()),
      banner_est_id(anuncios::configurado(anuncios::unidad::banner_arriba)) {}

void Banner_est_red::on_start() {
    anuncios::red().start(appID);
    Pedir_banner();
}

void Banner_est_red::Pedir_banner() {
    banner_est.crear(anuncios::red(), banner_est_id, engine::ads::Position::Top);
}

void Banner_est_red::Destruir_banner() {
    banner_est.destruir();
}

ENGINE_INSPECT(Banner_est_red, appID, banner_est_id);
ENGINE_ACTIONS(Banner_est_red, Destruir_banner);
