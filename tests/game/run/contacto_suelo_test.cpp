// The foot sensor: standing, landing from a roll, and riding on platforms.
#include "game/run/Contacto_suelo.h"

#include "game/run/Oso.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

namespace {

using engine::Object;

// Calls the collision callbacks of a foot sensor by hand, so no bodies have to meet. The sensor
// hangs under the bear and writes into its parent's components: the ground and roll flags of Oso,
// the gravity scale and velocity of the body, and the animator. The tag of the other object picks
// the reaction, and a platform also becomes the bear's parent until the contact ends.
class ContactoSueloTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        cargar([this] {
            oso_go = &crear("Oso");
            body = &oso_go->add<engine::RigidBody>();
            anim = &oso_go->add<engine::Animator>();
            oso = &oso_go->add<Oso>();
            oso->enabled = false; // only the sensor's writes are under test
            pie = &crear<Contacto_suelo>("pie", oso_go);
            suelo = &crear("suelo");
            suelo->set_tag("suelo");
            plataforma = &crear("plataforma");
            plataforma->set_tag("Plataforma");
        });
    }

    Object* oso_go = nullptr;
    engine::RigidBody* body = nullptr;
    engine::Animator* anim = nullptr;
    Oso* oso = nullptr;
    Contacto_suelo* pie = nullptr;
    Object* suelo = nullptr;
    Object* plataforma = nullptr;
};

TEST_F(ContactoSueloTest, FindsTheBearAmongItsParents) {
    EXPECT_EQ(pie->Player.get(), oso);
    EXPECT_EQ(pie->rd2d.get(), body);
    EXPECT_EQ(pie->anim.get(), anim);
}

TEST_F(ContactoSueloTest, LandingOnTheGroundEndsARollAndLeavingItAllowsOne) {
    oso->rodando = true;
    oso->poder_rodar = true;
    // Starts away from 1, so that the reset on landing can be seen.
    body->set_gravity_scale(5);
    pie->on_collision_begin(*suelo);
    EXPECT_TRUE(oso->toca_suelo);
    EXPECT_FALSE(oso->rodando);
    EXPECT_FALSE(oso->poder_rodar);
    EXPECT_EQ(body->gravity_scale(), 1);
    // The animator's "salto" follows the ground flag: true on landing, false once the ground is
    // left.
    EXPECT_TRUE(anim->get_bool("salto"));
    pie->on_collision_end(*suelo);
    EXPECT_FALSE(oso->toca_suelo);
    EXPECT_TRUE(oso->poder_rodar);
    EXPECT_FALSE(anim->get_bool("salto"));
}

TEST_F(ContactoSueloTest, APlatformCarriesTheBearWithoutEndingARoll) {
    oso->rodando = true;
    oso->poder_rodar = true;
    // Moving on both axes, so that the full stop on boarding shows in each.
    body->set_velocity({3, -4});
    pie->on_collision_begin(*plataforma);
    EXPECT_EQ(oso_go->parent(), plataforma);
    EXPECT_TRUE(oso->toca_suelo);
    EXPECT_TRUE(oso->rodando) << "only the ground ends a roll";
    EXPECT_TRUE(oso->poder_rodar);
    EXPECT_EQ(body->velocity(), (engine::Vec2{0, 0}));
    pie->on_collision_end(*plataforma);
    // Without the detach the bear would go on moving with a platform it has left.
    EXPECT_EQ(oso_go->parent(), nullptr);
    EXPECT_FALSE(oso->toca_suelo);
}

TEST_F(ContactoSueloTest, OtherTagsAreNotGround) {
    Object& piedra = w.create("piedra");
    piedra.set_tag("piedra");
    pie->on_collision_begin(piedra);
    // Tried after begin as well, since either callback could wrongly set the ground flag.
    pie->on_collision_stay(piedra);
    EXPECT_FALSE(oso->toca_suelo);
    EXPECT_EQ(oso_go->parent(), nullptr);
}

} // namespace
