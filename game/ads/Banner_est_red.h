#pragma once
// The statistics screen's banner, at the top of the screen.
#include "engine/core/Object.h"
#include "game/ads/Banner_vista.h"

#include <string>

class Banner_est_red final : public engine::Behaviour<Banner_est_red> {
public:
    Banner_est_red();

    anuncios::Banner_vista banner_est; // made when the component starts; empty before
    std::string appID;
    std::string banner_est_id;

    void on_start() override;
    void Destruir_banner(); // a scene control's; a second call does nothing

private:
    void Pedir_banner();
};
