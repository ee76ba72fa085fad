// The store's video buttons against the connectivity probe: shown when a local server has
// answered, hidden when the address refuses or is malformed, hidden while the answer is still
// pending (the frame does not wait for it), and hidden when there is no probe.
#include "game/ads/Conexion.h"
#include "game/store/Check_conexion_store.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/net/Connectivity.h"
#include "tests/support/LocalPage.h"

#include <gtest/gtest.h>

namespace {

// Answers every request on 127.0.0.1 with an empty 200 page; `responde` false: takes connections
// and never answers them.
struct Servidor : test_support::LocalPage {
    explicit Servidor(bool responde = true) : LocalPage(responde ? Mode::Answers : Mode::Silent) {}
};

class ConexionTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        engine::log_sink().set_echo(false);
    }
    void TearDown() override { engine::log_sink().set_echo(true); }

    // The world's background probe of `url`, answered before the scene loads when `esperar`.
    engine::net::Connectivity& preguntar(const std::string& url, bool esperar = true) {
        engine::Settings s;
        s.probe_url = url;
        s.probe_connect_timeout = 0.5f;
        s.probe_total_timeout = 1;
        w.set_settings(s);
        w.set_connectivity(
            std::make_unique<engine::net::Connectivity>(engine::net::ProbeOptions::from(s)));
        if (esperar) {
            EXPECT_TRUE(w.connectivity()->wait_until_answered(std::chrono::seconds(10)));
        }
        return *w.connectivity();
    }

    // The store scene's probe and check, created in the order `probe_primero` says: the probe's
    // result must be in place before the check reads it either way.
    bool boton_visible(const std::string& url, bool probe_primero = true, bool con_probe = true) {
        preguntar(url);
        return boton_visible_ahora(probe_primero, con_probe);
    }

    bool boton_visible_ahora(bool probe_primero = true, bool con_probe = true) {
        engine::register_scene("conexion_test", [&](engine::World& world) {
            engine::Object& boton = world.create("watch_video");
            engine::Ref<Conexion> conexion;
            auto probe = [&] {
                if (con_probe) conexion = world.create("Conexion").add<Conexion>();
            };
            if (probe_primero) probe();
            auto& check = world.create("Check").add<Check_conexion_store>();
            if (!probe_primero) probe();
            check.watch_video = boton;
            check.conexion_internet_script = conexion;
        });
        w.load_scene_now("conexion_test");
        w.frame(1.0 / 60);
        return w.find("watch_video") != nullptr;
    }

    engine::World w;
};

TEST_F(ConexionTest, OnlineShowsTheVideoButtonWhicheverComponentStartsFirst) {
    Servidor servidor;
    EXPECT_TRUE(boton_visible(servidor.url(), true));
    EXPECT_TRUE(boton_visible(servidor.url(), false));
}

TEST_F(ConexionTest, EveryFailureReadsOfflineAndHidesTheButton) {
    int puerto_cerrado = 0;
    {
        Servidor s; // a port that was free a moment ago, closed now: the connection is refused
        puerto_cerrado = std::stoi(s.url().substr(std::string("http://127.0.0.1:").size()));
    }
    const std::string casos[] = {
        "http://127.0.0.1:" + std::to_string(puerto_cerrado) + "/", // refused
        "https://nombre-que-no-existe.invalid/",                    // name resolution
        "not a url",                                                // a bad address setting
        "",                                                         // none at all
    };
    for (const std::string& url : casos) {
        engine::log_sink().clear();
        EXPECT_FALSE(boton_visible(url)) << url;
        const auto& lineas = engine::log_sink().lines();
        EXPECT_EQ(std::count(lineas.begin(), lineas.end(), "sin conexion"), 1) << url;
    }
}

TEST_F(ConexionTest, WithoutAProbeTheButtonStaysHidden) {
    Servidor servidor;
    EXPECT_FALSE(boton_visible(servidor.url(), true, false));
    Conexion sin_correr;
    EXPECT_FALSE(sin_correr.Conexion_establecida);
    w.set_connectivity(nullptr); // a world with no background probe at all
    EXPECT_FALSE(boton_visible_ahora());
}

// A server that takes the connection and never answers: the scene's first frame does not wait
// for it (the answer is still pending after the frame) and reads offline for that visit; once
// the answer is in, the next visit reads it, and asks again for the one after.
TEST_F(ConexionTest, APendingAnswerReadsOfflineAndNoFrameWaitsForIt) {
    Servidor callado(false);
    auto& red = preguntar(callado.url(), false);
    EXPECT_FALSE(boton_visible_ahora());
    EXPECT_EQ(red.latest(), engine::net::Connectivity::Answer::Pending);
    EXPECT_TRUE(red.wait_until_answered(std::chrono::seconds(10)));
    EXPECT_EQ(red.latest(), engine::net::Connectivity::Answer::Offline);

    Servidor servidor;
    auto& otra = preguntar(servidor.url());
    EXPECT_TRUE(boton_visible_ahora());
    EXPECT_TRUE(otra.wait_until_answered(std::chrono::seconds(10))); // the visit asked again
    EXPECT_TRUE(boton_visible_ahora());
}

} // namespace
