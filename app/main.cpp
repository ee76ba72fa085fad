/*
 * Registers the looks and sounds before app::run, whose result becomes the exit code.
 */
#include "app/App.h"
#include "game/ads/Unidades.h"
#include "game/art/Looks.h"
#include "game/art/Sonidos.h"

int main(int argc, char** argv) {
    game::register_game_looks();
    game::register_game_sounds();
    return app::run(argc, argv, anuncios::ajustes_por_defecto());
}
