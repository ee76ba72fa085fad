#include "game/ads/Banner_store_red.h"

#include "engine/core/Inspect.h"
#include "game/ads/Anuncios.h"

Banner_store_red::Banner_store_red()
    : appID(anuncios::configurado(&engine::Settings::ads_app_id)),
      banner_id(anuncios::configurado(&engine::Settings::ad_unit_banner_bottom)) {}

void Banner_store_red::on_start() {
    anuncios::red().start(appID);
    Pedir_banner();
}

void Banner_store_red::Pedir_banner() {
    banner_store.crear(anuncios::red(), banner_id, engine::ads::Position::Bottom);
}

void Banner_store_red::Destruir_banner() {
    banner_store.destruir();
}

ENGINE_INSPECT(Banner_store_red, appID, banner_id);
ENGINE_ACTIONS(Banner_store_red, Destruir_banner);
