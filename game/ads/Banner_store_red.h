#pragma once
// The store screen's banner, at the bottom of the screen.
#include "engine/core/Object.h"
#include "game/ads/Banner_vista.h"

#include <string>

class Banner_store_red final : public engine::Behaviour<Banner_store_red> {
public:
    Banner_store_red();

    anuncios::Banner_vista banner_store; // made when the component starts; empty before
    std::string appID;
    std::string banner_id;

    void on_start() override;
    void Destruir_banner(); // a scene control's; a second call does nothing

private:
    void Pedir_banner();
};
