#pragma once
// The labels of the bear's panels, one text per language: the bear localises them, and the HUD
// starts them in English from the same tables.
#include "game/core/Idiomas.h"

namespace textos_oso {

inline constexpr core::Textos txt_misiones{"Missions", "Misiones", "Missions", "Missioni",
                                           "Missões"};
inline constexpr core::Textos txt_misiones_random{"Random missions", "Misiones random",
                                                  "Missions aléatoires", "Missioni casuali",
                                                  "Missões aleatórias"};
inline constexpr core::Textos txt_ver_video{"Watch Video", "Ver Video", "Regarder Vidéo",
                                            "Guarda Video", "Assistir Vídeo"};
inline constexpr core::Textos txt_siguiente{"Next", "Siguiente", "Prochain", "Il prossimo",
                                            "Seguinte"};
inline constexpr core::Textos txt_abrir{"Open", "Abrir", "Ouvert", "Aprire", "Abrir"};
inline constexpr core::Textos txt_duplicar{"Duplicate Prize", "Duplicar Premio",
                                           "Récompense en double", "Ricompensa duplicata",
                                           "Recompensa duplicada"};
inline constexpr core::Textos txt_saltar{"Skip", "Saltar", "Sauter", "Salta", "Pular"};
inline constexpr core::Textos txt_revivir_video{"Watch \nVideo", "Ver \nVideo", "Regarder \nVidéo",
                                                "Guarda \nVideo", "Assistir \nVídeo"};
// The end panel's caption of the run's score.
inline constexpr core::Textos txt_puntuacion{"Score", "Puntuación", "Score", "Punteggio",
                                             "Pontuação"};

} // namespace textos_oso
