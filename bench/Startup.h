#pragma once
// The start-up benchmarks are registered at run time, one for each scene the game registers.

namespace bench {
void register_startup_benchmarks();
}
