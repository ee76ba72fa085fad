#pragma once
// A banner view held by a component. A copy of the component (a cloned object) starts without a
// banner of its own rather than sharing one it could destroy.
#include "engine/ads/Ads.h"

namespace anuncios {

class Banner_vista {
public:
    Banner_vista() = default;
    Banner_vista(const Banner_vista&) {}
    Banner_vista& operator=(const Banner_vista&) { return *this; }

    void crear(engine::ads::Network& red, const std::string& unidad, engine::ads::Position donde) {
        vista_ = engine::ads::BannerView(red, unidad, donde);
        vista_.load();
        vista_.show(); // at once: the banner appears when its load completes
    }
    void destruir() { vista_.destroy(); }
    bool visible() const { return vista_.visible(); }

private:
    engine::ads::BannerView vista_;
};

} // namespace anuncios
