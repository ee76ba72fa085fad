#pragma once
// Number formatting the game's texts rely on, independent of the process locale.
#include <string>

namespace engine {

// General form with at most 7 significant digits and an upper-case exponent from 1E+07 on:
// 100 -> "100", 523.9 -> "523.9", 10000000 -> "1E+07", 0.00001 -> "1E-05".
std::string float_text(float v);

// The float in plain decimal digits, never with an exponent, with no more fraction digits than
// reading it back needs: 12345678 -> "12345678", 0.1 -> "0.1", 1E+07 -> "10000000", -0 -> "0".
std::string float_text_plain(float v);

// Float to int truncating toward zero; saturates instead of being undefined (NaN gives 0).
int to_int(float v);

} // namespace engine
