#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/entry/keypad_keys.hpp"
#include "core/history/cronologia.hpp"
#include "core/history/history.hpp"
#include "core/localisation/languages.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/screens/layout_builder.hpp"
#include "core/screens/screen_layout.hpp"

namespace Orvanti::screens {

namespace {

namespace names = navigation::screen_names;

std::string str(std::string_view s) {
    return std::string(s);
}

// Back control with a language-neutral arrow caption.
void back(LayoutBuilder& b, const std::string& operation) {
    // The tap goes to the component "scene", so a screen using this helper must also call scene(),
    // before or after. The names "indietro" and "indietro_testo" are then taken on that screen.
    b.label("indietro_testo", "←").control("indietro", "indietro_testo", "scene", operation);
}

// Opens the history, which remembers the screen to go back to.
void history_button(LayoutBuilder& b) {
    b.worded_button("cronologia", "Cronologia", "scene", "Cronologia");
}

// Needs scene() on the same screen, as back() does. The caption is a symbol, so it has no
// translator.
void settings_button(LayoutBuilder& b) {
    b.label("impostazioni_testo", "⚙")
        .control("impostazioni", "impostazioni_testo", "scene", "Impostazioni");
}

// The share control and the confirmation it writes once the answer is
// shared; `refs` are the labels the screen shares as shown, `parent` the
// group they sit in.
void share(LayoutBuilder& b, std::vector<std::pair<std::string, std::string>> refs = {},
           const std::string& parent = "") {
    refs.emplace_back("Conferma", "Conferma_condivisione");
    b.label("Conferma_condivisione", "", parent)
        .component("condividi", "ShareAnswer", std::move(refs))
        .worded_button("condividi", "Condividi", "condividi", "Condividi", parent);
}

// The four slots of a : b = c : d and their taps; `with_x_controls` adds
// the place-x button and its group of four controls (classic board).
void board(LayoutBuilder& b, bool with_x_controls) {
    // The letters are starting texts. By position, a is Esterno_sx, b Interno_sx, c Interno_dx and
    // d Esterno_dx; the separators between them are plain labels that nothing below refers to.
    b.label("Valore_Esterno_sx", "a")
        .label("separatore_1", ":")
        .label("Valore_Interno_sx", "b")
        .label("separatore_2", "=")
        .label("Valore_Interno_dx", "c")
        .label("separatore_3", ":")
        .label("Valore_Esterno_dx", "d");
    // Kept in a variable because the classic board adds two more references before the component
    // is declared.
    std::vector<std::pair<std::string, std::string>> valori_refs = {
        {"Valore_Esterno_sx", "Valore_Esterno_sx"},
        {"Valore_Esterno_dx", "Valore_Esterno_dx"},
        {"Valore_Interno_sx", "Valore_Interno_sx"},
        {"Valore_Interno_dx", "Valore_Interno_dx"}};
    if (with_x_controls) {
        // The screen opens with the place-x group shown and the group of four choices hidden.
        b.element("Posiziona_x", true).element("Pulsanti_x", false);
        // These two references exist on the classic board alone; on the continued board and the
        // verifier, "valori" is declared without them.
        valori_refs.emplace_back("Posiziona_x", "Posiziona_x");
        valori_refs.emplace_back("Pulsanti_x", "Pulsanti_x");
    }
    // Each slot control uses the value label itself as its caption, so what is tapped is also what
    // shows the value. Two components refer to the same four labels under different field names:
    // "valori" calls the first one Valore_Esterno_sx, "pulsanti_valori" calls it Esterno_sx.
    b.component("valori", "Valori", valori_refs)
        .component("pulsanti_valori", "Pulsanti_Valori",
                   {{"Esterno_sx", "Valore_Esterno_sx"},
                    {"Esterno_dx", "Valore_Esterno_dx"},
                    {"Interno_sx", "Valore_Interno_sx"},
                    {"Interno_dx", "Valore_Interno_dx"}})
        .control("slot_a", "Valore_Esterno_sx", "pulsanti_valori", "Valore_Est_sx")
        .control("slot_b", "Valore_Interno_sx", "pulsanti_valori", "Valore_Int_sx")
        .control("slot_c", "Valore_Interno_dx", "pulsanti_valori", "Valore_Int_dx")
        .control("slot_d", "Valore_Esterno_dx", "pulsanti_valori", "Valore_Est_dx");
    if (with_x_controls) {
        // The button belongs to the group "Posiziona_x", so hiding that element hides the button
        // and its caption with it.
        b.button("posiziona_x", "Posiziona la x", "valori", "Pulsante_posiziona_x", "Posiziona_x");
        // Each row holds the control name, the operation it taps and the slot letter for the
        // caption. The letter must agree with the operation: Assegna_x_Interno_sx goes with b,
        // because b is the left inner slot.
        const char* const positions[][3] = {{"x_a", "Assegna_x_Esterno_sx", "a"},
                                            {"x_b", "Assegna_x_Interno_sx", "b"},
                                            {"x_c", "Assegna_x_Interno_dx", "c"},
                                            {"x_d", "Assegna_x_Esterno_dx", "d"}};
        for (const auto& p : positions) {
            // The first row gives the label "x_a_testo" with the text "x → a" and the control
            // "x_a", both inside "Pulsanti_x". The text has no words to translate, so it is a
            // plain label.
            b.label(std::string(p[0]) + "_testo", std::string("x → ") + p[2], "Pulsanti_x")
                .control(p[0], std::string(p[0]) + "_testo", "valori", p[1], "Pulsanti_x");
        }
    }
}

ScreenLayout menu_principale() {
    LayoutBuilder b(str(names::Menu_Principale));
    b.translated("titolo", "RISOLVI PROPORZIONI").scene();
    b.button("risolutore", "Risolutore", "scene", "Menu_risolutore")
        .button("verificatore", "Verificatore", "scene", "Verificatore_proporzioni")
        .button("teoria", "Teoria", "scene", "Teoria");
    history_button(b);
    settings_button(b);
    // The board a session was started with opens once the first start has
    // nothing more to ask, so after the language and consent component.
    b.component("lingua_e_consenso", "Lingua_e_consenso")
        .component("apri_lavagna", "BoardOpener")
        .component("annunci", "Annunci");
    return b.build();
}

ScreenLayout menu_risolutore() {
    LayoutBuilder b(str(names::Menu_risolutore));
    b.translated("titolo", "Risolvi proporzioni")
        .translated("sottotitolo", "Seleziona il tipo di proporzione")
        .scene();
    b.button("classica", "Proporzione classica", "scene", "Risolutore_proporzioni_classiche")
        .button("continua", "Proporzione continua", "scene", "Risolutore_proporzioni_continue");
    history_button(b);
    back(b, "Menu_Principale");
    settings_button(b);
    b.component("annunci", "Annunci");
    return b.build();
}

// The two solver screens differ in their board's x controls: the classic
// board places one x, the continued board inverts its x pair. The solver
// sits on the element "risolutore", where the screenshot tool finds it.
ScreenLayout solver_screen(std::string_view name, const std::string& title,
                           const std::string& solver_kind, bool classic) {
    LayoutBuilder b(str(name));
    b.translated("titolo", title).translated("istruzioni", "Inserisci i dati e calcola").scene();
    // Must be part of the screen in both cases, because it declares "valori", the component that
    // the invert button below taps.
    board(b, classic);
    if (!classic) b.button("inverti", "Inverti le x", "valori", "Pulsante_inverti_x");
    // The element and the component have different names: the button taps the component id
    // "risolvi", while "risolutore" is the element that carries it. The solver is declared without
    // references, so this layout does not tie it to the slot labels.
    b.element("risolutore")
        .component("risolvi", solver_kind, {}, "risolutore")
        .button("calcola", "CALCOLA", "risolvi", "Risolvi_proporzione");
    back(b, "Menu_risolutore");
    settings_button(b);
    b.component("annunci", "Annunci");
    return b.build();
}

ScreenLayout verificatore() {
    LayoutBuilder b(str(names::Verificatore_proporzioni));
    b.translated("titolo", "Verificatore")
        .translated("istruzioni", "Inserisci i dati e verifica")
        .scene();
    board(b, false);
    b.label("Risultato")
        .label("Prodotti")
        .element("Condivisione", false)
        .element("verificatore")
        .component("verifica", "Verifica_proporzioni",
                   {{"Esterno_sx_text", "Valore_Esterno_sx"},
                    {"Esterno_dx_text", "Valore_Esterno_dx"},
                    {"Interno_sx_text", "Valore_Interno_sx"},
                    {"Interno_dx_text", "Valore_Interno_dx"},
                    {"Risultato", "Risultato"},
                    {"Prodotti", "Prodotti"},
                    {"Condivisione", "Condivisione"}},
                   "verificatore")
        .button("verifica", "VERIFICA", "verifica", "Verifica_proporzione");
    share(b, {}, "Condivisione");
    back(b, "Menu_Principale");
    settings_button(b);
    b.component("annunci", "Annunci");
    return b.build();
}

ScreenLayout inserimento() {
    LayoutBuilder b(str(names::Inserimento));
    b.translated("titolo", "Inserimento").label("Valore_schermo", "");
    // Each key's caption label is its identity: the keypad reads the key from
    // it. The grid's keys are one group, the grid the screens draw in this
    // order; the erase key stands beside the display, as the clear key does.
    b.element("tasti");
    for (const entry::KeypadKey& k : entry::keypad_keys) {
        const std::string control = str(k.control);
        const std::string caption = control + "_testo";
        const std::string group = k.in_grid ? "tasti" : "";
        b.label(caption, str(k.caption), group)
            .component(control, "Inserimento",
                       {{"Valore_schermo", "Valore_schermo"}, {"Label", caption}})
            .control(control, caption, control, "onTapped", group);
    }
    b.component("tastiera", "Inserimento", {{"Valore_schermo", "Valore_schermo"}})
        .label("cancella_testo", "C")
        .control("cancella", "cancella_testo", "tastiera", "Cancella_Inserimento")
        .label("indietro_testo", "←")
        .control("indietro", "indietro_testo", "tastiera", "Indietro_da_inserimento");
    return b.build();
}

ScreenLayout risultato() {
    LayoutBuilder b(str(names::Risultato));
    b.translated("titolo", "Risultato")
        .label("Proporzione")
        .label("x1_numeratore")
        .label("x1_centrale")
        .label("x1_denominatore")
        .label("Altra_radice")
        .element("Pulsanti_risultati")
        .image("Immagine_risultati_interi", "Pulsanti_risultati")
        .image("Immagine_risultati_decimali", "Pulsanti_risultati")
        .scene()
        .component("risultato", "Risultato",
                   {{"Pulsanti_risultati", "Pulsanti_risultati"},
                    {"Immagine_risultati_interi", "Immagine_risultati_interi"},
                    {"Immagine_risultati_decimali", "Immagine_risultati_decimali"},
                    {"Proporzione", "Proporzione"},
                    {"x1_numeratore", "x1_numeratore"},
                    {"x1_centrale", "x1_centrale"},
                    {"x1_denominatore", "x1_denominatore"},
                    {"Altra_radice", "Altra_radice"}})
        .translated("interi_testo", "Intero", "Pulsanti_risultati")
        .control("risultati_interi", "interi_testo", "risultato", "Risultati_interi",
                 "Pulsanti_risultati", "Immagine_risultati_interi")
        .translated("decimali_testo", "Decimale", "Pulsanti_risultati")
        .control("risultati_decimali", "decimali_testo", "risultato", "Risultati_decimali",
                 "Pulsanti_risultati", "Immagine_risultati_decimali")
        .button("passaggi", "Passaggi", "scene", "Passaggi")
        .component("annunci", "Annunci");
    share(b);
    // Leaving a result is the natural pause for the interstitial, shown at
    // most once per app (per session); the return itself is unchanged.
    back(b, "Indietro_da_risultato");
    b.also("annunci", "Mostra_Interstitial");
    return b.build();
}

ScreenLayout passaggi() {
    LayoutBuilder b(str(names::Passaggi));
    b.translated("titolo", "Passaggi");
    const char* const lines[] = {"Proporzione",  "Commento_1",     "Numeratore_1",
                                 "Centrale_1",   "Denominatore_1", "Commento_2",
                                 "Numeratore_2", "Centrale_2",     "Denominatore_2"};
    std::vector<std::pair<std::string, std::string>> refs;
    for (const char* l : lines) {
        b.label(l);
        refs.emplace_back(l, l);
    }
    b.scene()
        .component("passaggi", "Start_Passaggi", refs)
        .button("risultato", "Risultato", "scene", "Risultato");
    share(b, refs);
    back(b, "Indietro_da_risultato");
    return b.build();
}

// Shared by the two screens that report why there is no result. They differ in name and text, and
// both leave through the same operation as the result screen.
ScreenLayout message(std::string_view name, const std::string& text) {
    LayoutBuilder b(str(name));
    b.translated("messaggio", text).scene();
    back(b, "Indietro_da_risultato");
    return b.build();
}

ScreenLayout teoria() {
    LayoutBuilder b(str(names::Teoria));
    b.translated("titolo", "Teoria").scene();
    // The two buttons lead to the pages built below, whose back arrows use the operation "Teoria"
    // to return here.
    b.button("classica", "Proporzione classica", "scene", "Teoria_proporzione_classica")
        .button("continua", "Proporzione continua", "scene", "Teoria_proporzione_continua");
    back(b, "Menu_Principale");
    settings_button(b);
    b.component("annunci", "Annunci");
    return b.build();
}

// Theory pages: headings are dictionary texts, the formulas are language-neutral.
ScreenLayout teoria_classica() {
    LayoutBuilder b(str(names::Teoria_proporzione_classica));
    // In 2 : 3 = 4 : 6, formula_2 gives a = 3 ∙ 4 / 6 = 2 on its left and d = 3 ∙ 4 / 2 = 6 on its
    // right. Formula_3 gives b = 2 ∙ 6 / 4 = 3 and c = 2 ∙ 6 / 3 = 4. Keep the divisors in this
    // order, as each one belongs to the value opposite the x.
    b.translated("titolo", "Proporzione classica")
        .translated("passo_1", "Scrivi la proporzione")
        .label("formula_1", "a   :   b   =   c   :   d")
        .translated("passo_2", "Se la x è uno dei due valori esterni")
        .label("formula_2", "x   =   (b  ∙  c) / d        x   =   (b  ∙  c) / a")
        .translated("passo_3", "Se la x è uno dei due valori interni")
        .label("formula_3", "x   =   (a  ∙  d) / c        x   =   (a  ∙  d) / b")
        .scene();
    back(b, "Teoria");
    return b.build();
}

ScreenLayout teoria_continua() {
    LayoutBuilder b(str(names::Teoria_proporzione_continua));
    // With the x inside, 2 : x = x : 8 gives √(2 ∙ 8) = 4. With the x outside, x : 2 = 8 : x gives
    // 4 as well, now from b and c.
    b.translated("titolo", "Proporzione continua")
        .translated("passo_1", "Scrivi la proporzione")
        .label("formula_1", "a   :   x   =   x   :   d")
        .translated("passo_2", "Se la x è entrambi i valori interni")
        .label("formula_2", "x   =   √( a  ∙  d )")
        .translated("passo_3", "Se la x è entrambi i valori esterni")
        .label("formula_3", "x   =   √( b  ∙  c )")
        .scene();
    back(b, "Teoria");
    return b.build();
}

ScreenLayout impostazioni() {
    LayoutBuilder b(str(names::Impostazioni));
    // The consent control takes "Annunci_personalizzati" as its caption. That label starts empty
    // and is handed to the "impostazioni" component instead of a translator. The buttons marked as
    // links tap that component, while the others tap "scene".
    b.translated("titolo", "Impostazioni")
        .scene()
        .label("Annunci_personalizzati")
        .component("impostazioni", "Impostazioni",
                   {{"Annunci_personalizzati", "Annunci_personalizzati"}})
        .control("consenso", "Annunci_personalizzati", "scene", "Consenso_annunci_personalizzati")
        .button("lingua", "Lingua / Language", "scene", "Lingua")
        .button("report", "Invia una segnalazione / feedback", "scene", "Report")
        .button("le_nostre_app", "Le nostre app\n(collegamento)", "impostazioni", "Le_nostre_app")
        .button("privacy", "Privacy policy\n(collegamento)", "impostazioni", "Privacy_Policy")
        .button("contatti", "Contatti\n(collegamento)", "impostazioni", "Contatti");
    back(b, "Indietro_da_impostazioni");
    return b.build();
}

// One builder for two screens: the language list opened from the settings and the one that leads
// on to the main menu. The caller chooses the screen name and where the done control goes.
ScreenLayout lingua(std::string_view name, const std::string& done_operation) {
    LayoutBuilder b(str(name));
    // These three labels have no translators of their own; they are passed to the component, which
    // can then reach their texts when another language is chosen.
    b.label("Titolo", "Lingua / Language")
        .label("Seleziona_la_lingua", "Lingua selezionata: Italiano")
        .label("Fatto", "Fatto")
        .scene()
        .component("lingua_e_consenso", "Lingua_e_consenso",
                   {{"Titolo", "Titolo"},
                    {"Seleziona_la_lingua", "Seleziona_la_lingua"},
                    {"Fatto", "Fatto"}});
    // Language names are written in their own language and never translated.
    // The four are one group, the list the screens draw in this order.
    b.element("lingue");
    for (const localisation::Language& l : localisation::languages()) {
        const std::string caption = str(l.control) + "_testo";
        // The stored name is used twice, as the visible caption and as the operation the tap asks
        // for. Changing it in the language table changes both, so the component must know an
        // operation of that exact name.
        b.label(caption, str(l.stored), "lingue")
            .control(str(l.control), caption, "lingua_e_consenso", str(l.stored), "lingue");
    }
    // Stays outside the "lingue" group, so it is not drawn as one more language. Its caption is
    // the "Fatto" label that the component also refers to.
    b.control("fatto", "Fatto", "scene", done_operation);
    return b.build();
}

ScreenLayout consenso() {
    // This layout has neither a back arrow nor a "scene" component: its two controls are the
    // refusal and the acceptance, and both tap the component that handles consent.
    LayoutBuilder b(str(names::Consenso_annunci_personalizzati));
    b.translated("titolo", "Acconsenti o nega l'utilizzo dei tuoi dati personali per:")
        .translated("finalita",
                    "- Annunci e contenuti personalizzati, valutazione degli annunci e del "
                    "contenuto, osservazioni del pubblico e sviluppo di prodotti\n\n- Archiviare "
                    "e/o accedere a informazioni su un dispositivo")
        .translated("spiegazione",
                    "I tuoi dati personali verranno elaborati e le informazioni raccolte dal tuo "
                    "dispositivo (come cookie, identificatori univoci e altri dati del "
                    "dispositivo) possono essere accessibili, archiviati e condivisi con "
                    "fornitori terzi.\n\nPuoi ritirare il tuo consenso in qualsiasi momento "
                    "cliccando sull'icona delle impostazioni all'interno dell'applicazione")
        .component("lingua_e_consenso", "Lingua_e_consenso")
        .button("nega", "Nega", "lingua_e_consenso", "Nega")
        .button("acconsenti", "Acconsenti", "lingua_e_consenso", "Acconsenti");
    return b.build();
}

ScreenLayout report() {
    LayoutBuilder b(str(names::Report));
    // The form reads the text field through an ordinary reference, since hosts keep text fields
    // among the labels. "stato" starts empty and is given to the form under the name Stato. Cancel
    // is a worded button that taps "scene", so leaving this way does not pass through the form.
    b.translated("titolo", "Crea segnalazione")
        .translated("descrizione_titolo", "Descrizione")
        .text_field("descrizione")
        .label("stato", "")
        .scene()
        .component("segnalazione", "ReportForm",
                   {{"Descrizione", "descrizione"}, {"Stato", "stato"}})
        .button("invia", "Invia", "segnalazione", "Invia")
        .button("annulla", "Annulla", "scene", "Indietro_impostazioni_interno");
    return b.build();
}

// The history: a row for each entry (newest first), each an element with
// the proportion and its result and a control that reopens its board; what
// it says while empty; and its clearing, which asks first.
ScreenLayout cronologia() {
    using history::Cronologia;
    LayoutBuilder b(str(names::Cronologia));
    b.worded("titolo", "Cronologia").scene();
    b.element("Cronologia_vuota", false)
        .worded("vuota_testo",
                "Ancora nessun calcolo: le proporzioni che risolvi e verifichi compariranno qui.",
                "Cronologia_vuota");
    std::vector<std::pair<std::string, std::string>> refs = {{"Voci", "voci"},
                                                             {"Vuota", "Cronologia_vuota"},
                                                             {"Azioni", "Azioni_cronologia"},
                                                             {"Conferma", "Conferma"}};
    b.element("voci");
    for (std::size_t i = 1; i <= history::History::capacity; ++i) {
        const std::string row = Cronologia::row_name(i);
        const std::string n = std::to_string(i);
        b.element(row, false, "voci")
            .label(Cronologia::proportion_name(i), "", row)
            .label(Cronologia::result_name(i), "", row)
            .control(Cronologia::control_name(i), Cronologia::proportion_name(i), "cronologia",
                     Cronologia::operation_name(i), row);
        refs.emplace_back("Riga_" + n, row);
        refs.emplace_back("Proporzione_" + n, Cronologia::proportion_name(i));
        refs.emplace_back("Risultato_" + n, Cronologia::result_name(i));
    }
    b.element("Azioni_cronologia", false)
        .worded_button("svuota_cronologia", "Svuota la cronologia", "cronologia", "Chiedi_svuota",
                       "Azioni_cronologia");
    b.element("Conferma", false)
        .worded("conferma_domanda", "Vuoi cancellare tutta la cronologia? Non si può annullare.",
                "Conferma")
        .worded_button("conferma_svuota", "Svuota", "cronologia", "Svuota", "Conferma")
        .button("annulla_svuota", "Annulla", "cronologia", "Annulla_svuota", "Conferma");
    b.component("cronologia", "Cronologia", std::move(refs)).component("annunci", "Annunci");
    back(b, "Indietro_da_cronologia");
    return b.build();
}

// The table below stores functions without arguments, so the builders that take parameters need
// small wrappers like this one and those that follow.
ScreenLayout solver_classica() {
    return solver_screen(names::Risolutore_proporzioni_classiche,
                         "Risolutore proporzioni classiche", "Risolvi_proporzioni", true);
}
ScreenLayout solver_continua() {
    return solver_screen(names::Risolutore_proporzioni_continue, "Risolutore proporzioni continue",
                         "Risolvi_proporzioni_continue", false);
}
ScreenLayout non_posizionata_x() {
    return message(names::Non_posizionata_x, "Non hai posizionato la x");
}
ScreenLayout proporzione_impossibile() {
    return message(names::Proporzione_impossibile, "La proporzione è impossibile");
}
ScreenLayout lingua_impostazioni() {
    return lingua(names::Lingua, "Indietro_impostazioni_interno");
}
ScreenLayout seleziona_lingua() {
    return lingua(names::Seleziona_lingua, "Menu_Principale");
}

// Every screen by name, each built the first time it is asked for: a process
// that opens two screens (the command line) builds two, not nineteen.
struct LayoutEntry {
    // A view, not a copy, so the text behind it must live as long as the table does.
    std::string_view name;
    ScreenLayout (*make)();
};
const LayoutEntry layout_table[] = {
    {names::Menu_Principale, menu_principale},
    {names::Menu_risolutore, menu_risolutore},
    {names::Risolutore_proporzioni_classiche, solver_classica},
    {names::Risolutore_proporzioni_continue, solver_continua},
    {names::Verificatore_proporzioni, verificatore},
    {names::Inserimento, inserimento},
    {names::Risultato, risultato},
    {names::Passaggi, passaggi},
    {names::Non_posizionata_x, non_posizionata_x},
    {names::Proporzione_impossibile, proporzione_impossibile},
    {names::Teoria, teoria},
    {names::Teoria_proporzione_classica, teoria_classica},
    {names::Teoria_proporzione_continua, teoria_continua},
    {names::Impostazioni, impostazioni},
    {names::Lingua, lingua_impostazioni},
    {names::Seleziona_lingua, seleziona_lingua},
    {names::Consenso_annunci_personalizzati, consenso},
    {names::Report, report},
    {names::Cronologia, cronologia},
    {developer_panel, developer_panel_layout},
};
// Taken from the table itself, so adding a row also enlarges the store of built layouts.
constexpr std::size_t layout_count = std::size(layout_table);

}  // namespace

const ScreenLayout* find_layout(std::string_view name) {
    // Holds the layouts for the rest of the process. HostedScreen keeps a pointer to its layout
    // instead of a copy, so a layout must not move or disappear once it has been handed out.
    static std::array<std::unique_ptr<const ScreenLayout>, layout_count> built;
    for (std::size_t i = 0; i < layout_count; ++i) {
        if (layout_table[i].name != name) continue;
        // The slot is filled after the builder has returned. If the builder throws, for example
        // from also() before a control, the slot stays empty and the next request tries again.
        if (!built[i]) built[i] = std::make_unique<const ScreenLayout>(layout_table[i].make());
        return built[i].get();
    }
    // An unknown name gives null, which callers have to check for.
    return nullptr;
}

const std::vector<ScreenLayout>& all_layouts() {
    static const std::vector<ScreenLayout> layouts = [] {
        std::vector<ScreenLayout> v;
        // The lookup cannot give null here, because the names come from the table it searches. The
        // list holds copies in table order, so its entries have other addresses than the layouts
        // from find_layout. The first call builds the screens not yet opened, including the
        // developer panel.
        for (const LayoutEntry& e : layout_table) v.push_back(*find_layout(e.name));
        return v;
    }();
    return layouts;
}

}  // namespace Orvanti::screens
