#pragma once
// The 300 fixed missions in catalogue order: each row's kind (the counter it measures, 1..38)
// and its target. Missions 1 to 266 are seven passes through the 38 kinds; 267 to 300 are a
// mixed closing set. Mission N sits at catalogue index N - 1.
#include <array>

namespace misiones {

inline constexpr int total_misiones = 300;
inline constexpr int total_tipos = 38;
inline constexpr int pasadas = 7;

struct Fila_mision {
    int tipo;       // 1..38
    float objetivo; // a whole number, 1 to 10000000
};

// Row of mission `n_mision` (1..300); callers check the range.
const Fila_mision& fila(int n_mision);

bool es_mision(int n_mision);
bool es_tipo(int tipo);

// The last mission of every pass, and mission 300: each closes a block of missions.
inline constexpr std::array<int, 8> controles = {38, 76, 114, 152, 190, 228, 266, 300};
bool es_control(int n_mision);
// First mission of the block that checkpoint `control` closes: 1 for mission 38, else the
// checkpoint before it (neighbouring blocks share their boundary mission).
int inicio_bloque(int control);

} // namespace misiones
