#pragma once
// The fixed missions' texts in the five languages: one template per kind and language (a second,
// singular one for kinds 6 to 13 when the target is 1), the target set in with the language's
// thousands grouping, and the few missions whose texts were written out by hand.
#include <optional>
#include <string>

namespace misiones {

// Text of mission `n_mision` (1..300) in language `idioma_n` for the label of slot `ranura`
// (1..3; it matters only where a hand-written text differs by slot). No text for a language
// number outside 1..5 or a mission outside the catalogue.
std::optional<std::string> Texto_mision(int n_mision, int idioma_n, int ranura);

} // namespace misiones
