#include "app/App.h"
#include "game/art/Looks.h"

int main(int argc, char** argv) {
    game::register_game_looks();
    return app::run(argc, argv);
}
