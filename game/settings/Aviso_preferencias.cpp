/*
 * Turns the record of a preferences recovery into a translated notice and shows it in a panel the
 * scene already holds. On creation the component takes the pending record: without one it hides
 * the panel and stops, with one it has the static text builder compose title, body and button
 * label and copies them into the widgets. The builder reads only its arguments and the constant
 * table, so it works without a scene.
 */
#include "game/settings/Aviso_preferencias.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "game/core/Claves.h"
#include "game/core/Idiomas.h"

#include <array>

namespace {

// The fixed phrases of one language. The entries below are filled by position, so a new field must
// be added at the same place in all five languages.
struct Idioma_aviso {
    const char* titulo;
    const char* con_copia; // restored from the last good copy, then the damaged file's rows
    const char* sin_copia; // only the damaged file's rows
    const char* guardado;  // followed by the path
    const char* cerrar;
    // How many values came from the copy, were recovered, were lost: "LABEL N" each.
    const char* de_copia;
    const char* recuperados;
    const char* perdidos;
};

// In language-number order: English, Spanish, French, Italian, Portuguese.
constexpr std::array<Idioma_aviso, 5> idiomas = {{
    {"Your saved progress was damaged",
     "It has been restored from its last good copy and from what the damaged file still held.",
     "What the damaged file still held has been recovered.", "The damaged file was kept as:", "OK",
     "From the last good copy:", "Recovered:", "Lost:"},
    {"Tu progreso guardado estaba da\u00f1ado",
     "Se ha restaurado desde su \u00faltima copia buena y con lo que a\u00fan conten\u00eda el "
     "archivo da\u00f1ado.",
     "Se ha recuperado lo que a\u00fan conten\u00eda el archivo da\u00f1ado.",
     "El archivo da\u00f1ado se guard\u00f3 como:", "Aceptar",
     "De la \u00faltima copia buena:", "Recuperados:", "Perdidos:"},
    {"Ta progression sauvegard\u00e9e \u00e9tait endommag\u00e9e",
     "Elle a \u00e9t\u00e9 restaur\u00e9e depuis sa derni\u00e8re copie saine et avec ce que le "
     "fichier endommag\u00e9 contenait encore.",
     "Ce que le fichier endommag\u00e9 contenait encore a \u00e9t\u00e9 r\u00e9cup\u00e9r\u00e9.",
     "Le fichier endommag\u00e9 a \u00e9t\u00e9 conserv\u00e9 sous :", "OK",
     "De la derni\u00e8re copie saine :", "R\u00e9cup\u00e9r\u00e9es :", "Perdues :"},
    {"I tuoi progressi salvati erano danneggiati",
     "Sono stati ripristinati dall'ultima copia integra e da ci\u00f2 che il file danneggiato "
     "conteneva ancora.",
     "\u00c8 stato recuperato ci\u00f2 che il file danneggiato conteneva ancora.",
     "Il file danneggiato \u00e8 stato conservato come:", "OK",
     "Dall'ultima copia integra:", "Recuperati:", "Persi:"},
    {"Seu progresso salvo estava danificado",
     "Ele foi restaurado a partir da \u00faltima c\u00f3pia boa e do que o arquivo danificado "
     "ainda continha.",
     "O que o arquivo danificado ainda continha foi recuperado.",
     "O arquivo danificado foi guardado como:", "OK",
     "Da \u00faltima c\u00f3pia boa:", "Recuperados:", "Perdidos:"},
}};

} // namespace

// An unknown language number reads the English row. The row index is the language number less one,
// so 3 reads idiomas[2], the French.
Aviso_preferencias::Textos Aviso_preferencias::textos(int idioma_n,
                                                      const engine::PrefsRecovery& r) {
    const int n = core::es_idioma(idioma_n) ? idioma_n : core::ingles;
    const Idioma_aviso& t = idiomas[static_cast<size_t>(n - 1)];
    // The copy is named only when it gave values back.
    const bool de_copia = r.from_copy > 0;
    // With 3 values from the copy, 5 recovered and 1 lost, the English line reads "From the last
    // good copy: 3. Recovered: 5. Lost: 1." With none from the copy it starts at "Recovered:".
    const std::string cuentas =
        (de_copia ? std::string(t.de_copia) + " " + std::to_string(r.from_copy) + ". " : "") +
        t.recuperados + " " + std::to_string(r.recovered) + ". " + t.perdidos + " " +
        std::to_string(r.lost) + ".";
    // The body has four lines: what was done, the counts, the "kept as" phrase and the path of the
    // kept file.
    return {t.titulo,
            std::string(de_copia ? t.con_copia : t.sin_copia) + "\n" + cuentas + "\n" + t.guardado +
                "\n" + r.kept_as,
            t.cerrar};
}

void Aviso_preferencias::on_create() {
    const auto recuperacion = engine::prefs().take_recovery_notice();
    // The usual case, nothing to tell: the panel is switched off here even if the scene has it
    // active.
    if (!recuperacion) {
        if (panel_aviso) panel_aviso->set_active(false);
        return;
    }
    const Textos t = textos(engine::prefs().get_int(clave::idioma_n), *recuperacion);
    // Set before any widget is touched, so it holds the full notice even when the scene lacks the
    // labels.
    texto = t.titulo + "\n" + t.cuerpo;
    // Each reference is tested by itself, so one missing label does not keep the others from being
    // filled or the panel from opening.
    if (txt_titulo_aviso) txt_titulo_aviso->text = t.titulo;
    if (txt_aviso) txt_aviso->text = t.cuerpo;
    if (txt_cerrar_aviso) txt_cerrar_aviso->text = t.cerrar;
    if (panel_aviso) panel_aviso->set_active(true);
}

// Only hides the panel; the record was already taken on creation, so nothing has to be marked as
// read.
void Aviso_preferencias::Cerrar() {
    if (panel_aviso) panel_aviso->set_active(false);
}

ENGINE_INSPECT(Aviso_preferencias, panel_aviso, txt_titulo_aviso, txt_aviso, txt_cerrar_aviso,
               texto);
ENGINE_ACTIONS(Aviso_preferencias, Cerrar);
