/*
 * Starts the network and puts up one banner through the view holder, using the identifiers read at
 * construction.
 */
#include "game/ads/Banner_store_red.h"

#include "engine/core/Inspect.h"
#include "game/ads/Anuncios.h"

Banner_store_red::Banner_store_red()
    : appID(anuncios::app_configurada()),
      banner_id(anuncios::configurado(anuncios::unidad::banner_abajo)) {}

void Banner_store_red::on_start() {
    anuncios::red().start(appID);
    Pedir_banner();
}

// Called only from on_start, so after Destruir_banner this component does not create another.
void Banner_store_red::Pedir_banner() {
    banner_store.crear(anuncios::red(), banner_id, engine::ads::Position::Bottom);
}

void Banner_store_red::Destruir_banner() {
    banner_store.destruir();
}

ENGINE_INSPECT(Banner_store_red, appID, banner_id);
ENGINE_ACTIONS(Banner_store_red, Destruir_banner);
