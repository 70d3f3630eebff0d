/*
 * Holds the interface texts as rows of an Italian key with its English, Spanish and French texts,
 * and finds a row by comparing the whole key. The Italian text doubles as the identifier, so
 * rewording a key means rewording it wherever a caller passes it. The caller picks the column
 * through a pointer to a member, so no language name is decoded here. The table is constant, so
 * lookups share no changing state and can come in any order.
 */
#include "core/localisation/dizionario.hpp"

#include <algorithm>
#include <array>

namespace Orvanti::Traduttore::Lingue {

namespace {

// Keys are compared byte for byte, so line breaks, the double spaces before
// "✓" and "X" and every apostrophe must stay exactly as the screens show them.
// The zero-width spaces in the English step comments and the typographic
// apostrophe in "d’audience" are the shipped texts; they are escaped here only
// so that they can be seen. The fixed translations stand as they ship, their
// spelling included ("La proporcion es imposible"): they are not to be tidied.
constexpr std::array<Voce_dizionario, 60> voci = {{
    {"Fatto", "Done", "Hecho", "Terminé"},
    {"Acconsenti o nega l'utilizzo dei tuoi dati personali per:",
     "Allow or deny the use of your personal data for:",
     "Acepta o niega el uso de sus datos personales para:",
     "Autorise ou nie l'utilisation de vos données personnelles pour:"},
    {"- Annunci e contenuti personalizzati, valutazione degli annunci e del contenuto, "
     "osservazioni del pubblico e sviluppo di prodotti\n\n"
     "- Archiviare e/o accedere a informazioni su un dispositivo",
     "- Personalised ads and content, ad and content measurement, audience insights and "
     "product development\n\n"
     "- Store and/or access information on a device",
     "- Anuncios y contenido personalizados, medición de anuncios y del contenido, información "
     "sobre el público y desarrollo de productos\n\n"
     "- Almacenar o acceder a información en un dispositivo",
     "- Publicités et contenu personnalisés, mesure de performance des publicités et du "
     "contenu, données d\u2019audience et développement de produit\n\n"
     "- Stocker et/ou accéder à des informations sur un terminal"},
    {"I tuoi dati personali verranno elaborati e le informazioni raccolte dal tuo dispositivo "
     "(come cookie, identificatori univoci e altri dati del dispositivo) possono essere "
     "accessibili, archiviati e condivisi con fornitori terzi.\n\n"
     "Puoi ritirare il tuo consenso in qualsiasi momento cliccando sull'icona delle "
     "impostazioni all'interno dell'applicazione",
     "Your personal data will be processed and information from your device (cookies, unique "
     "identifiers, and other device data) may be stored by, accessed by and shared with "
     "third party vendors.\n\n"
     "You can withdraw your consent at any time by clicking on the settings icon within the "
     "application",
     "Tus datos personales se tratarán y la información de tu dispositivo (cookies, "
     "identificadores únicos y otros datos del dispositivo) podrá ser almacenada, consultada y "
     "compartida con proveedores externos.\n\n"
     "Puede revocar tu consentimiento en cualquier momento haciendo clic en el icono de ajustes "
     "en la aplicación",
     "Tes données à caractère personnel seront traitées, et les informations liées à ton "
     "appareil (cookies, identifiants uniques et autres types de données) pourront être "
     "stockées et consultées par des fournisseurs tiers et partagées avec eux.\n\n"
     "Peux avez la possibilité de révoquer votre consentement à tout moment en cliquant sur "
     "l'icône des réglages dans l'application"},
    {"Nega", "Deny", "Niega", "Nie"},
    {"Acconsenti", "Allow", "Acepta", "Autorise"},
    {"Crea segnalazione", "Create a report", "Crea un reporte", "Crée un rapport"},
    {"Descrizione", "Description", "Descripción", "Description"},
    {"Annulla", "Cancel", "Cancela", "Annule"},
    {"Invia", "Send", "Envía", "Envoie"},
    {"Invia una segnalazione / feedback", "Send a report / feedback",
     "Envía un reporte / comentarios", "Envoie un rapport / commentaires"},
    {"Invio segnalazione", "Sending report", "Envío del reporte", "Envoi du rapport"},
    {"Impossibile inviare la segnalazione. Per favore riprova più tardi.",
     "The report could not be sent. Please try again later.",
     "No se pudo enviar el reporte. Por favor, inténtelo de nuevo más tarde.",
     "Le rapport n'a pas pu être envoyé. Veuillez réessayer plus tard."},
    {"Entra", "Enter", "Entra", "Entre"},
    {"Impostazioni", "Settings", "Ajustes", "Réglages"},
    {"Risolvi proporzioni", "Solve proportions", "Resuelve proporciones", "Résous des proportions"},
    {"RISOLVI PROPORZIONI", "SOLVE PROPORTIONS", "RESUELVE PROPORCIONES", "RÉSOUS DES PROPORTIONS"},
    {"Risolutore", "Solver", "Solucionador", "Solveur"},
    {"Teoria", "Theory", "Teoría", "Théorie"},
    {"Verificatore", "Checker", "Verificador", "Vérificateur"},
    {"Contatti\n(collegamento)", "Contacts\n(link)", "Contactos\n(enlace)", "Contacts\n(lien)"},
    {"Le nostre app\n(collegamento)", "Our apps\n(link)", "Nuestras aplicaciones\n(enlace)",
     "Nos applications\n(lien)"},
    {"Privacy policy\n(collegamento)", "Privacy policy\n(link)", "Política de privacidad\n(enlace)",
     "Politique de confidentialité\n(lien)"},
    {"Stato: Acconsentito", "Status: Allowed", "Estado: Aceptado", "Statut: Accepté"},
    {"Stato: Negato", "Status: Denied", "Estado: Negado", "Statut: Nié"},
    {"Gestisci il consenso per gli annunci personalizzati", "Manage consent for personalized ads",
     "Gestiona el consentimiento para anuncios personalizados",
     "Gère le consentement pour les annonces personnalisées"},
    {"Lingua / Language", "Language", "Idioma / Language", "Langue / Language"},
    {"Lingua selezionata: Italiano", "Selected language: English", "Idioma seleccionado: Español",
     "Langue sélectionnée: Français"},
    {"La proporzione è corretta  ✓", "The proportion is correct  ✓", "La proporción es correcta  ✓",
     "La proportion est correcte  ✓"},
    {"La proporzione è errata  X", "The proportion is wrong  X", "La proporción es incorrecta  X",
     "La proportion est incorrect  X"},
    {"Moltiplica i valori interni e dividi per il valore esterno",
     "Multiply the internal values \u200B\u200Band divide by the external value",
     "Multiplica los valores internos y divide por el valor externo",
     "Multiplie les valeurs internes et divise par la valeur externe"},
    {"Moltiplica i valori interni e ponili sotto radice",
     "Multiply the internal values \u200B\u200Band put them under the root",
     "Multiplica los valores internos y ponlos debajo de la raíz",
     "Multiplie les valeurs internes et mets-les sous la racine"},
    {"Moltiplica i valori esterni e dividi per il valore interno",
     "Multiply the external values \u200B\u200Band divide by the internal value",
     "Multiplica los valores externos y divide por el valor interno",
     "Multiplie les valeurs externes et divise par la valeur interne"},
    {"Moltiplica i valori esterni e ponili sotto radice",
     "Multiply the external values \u200B\u200Band put them under the root",
     "Multiplica los valores externos y ponlos debajo de la raíz",
     "Multiplie les valeurs externes et mets-les sous la racine"},
    {"Ottieni la soluzione", "Get the solution", "Obtén la solución", "Obtiens la solution"},
    {"Scrivi la proporzione", "Write the proportion", "Escribe la proporción",
     "Écris la proportion"},
    {"Se la x è entrambi i valori esterni", "If the x is both external values",
     "Si la x es ambos valores externos", "Si le x est les deux valeurs externes"},
    {"Se la x è entrambi i valori interni", "If the x is both internal values",
     "Si la x es ambos valores internos", "Si le x est les deux valeurs internes"},
    {"Se la x è uno dei due valori esterni", "If the x is one of the two external values",
     "Si la x es uno de los dos valores externos", "Si le x est l'une des deux valeurs externes"},
    {"Se la x è uno dei due valori interni", "If the x is one of the two internal values",
     "Si la x es uno de los dos valores internos", "Si le x est l'une des deux valeurs internes"},
    {"CALCOLA", "CALCULATE", "CALCULA", "CALCULE"},
    {"Inserimento", "Input", "Entrada", "Saisie"},
    {"Inserisci i dati e calcola", "Enter the data and calculate", "Introduce los datos y calcula",
     "Saisis les données et calcule"},
    {"Inserisci i dati e verifica", "Enter the data and check", "Introduce los datos y verifica",
     "Saisis les données et vérifie"},
    {"Inverti le x", "Swap the x's", "Invierte las x", "Inverse les x"},
    {"Passaggi", "Steps", "Pasos", "Étapes"},
    {"Posiziona la x", "Place the x", "Posiciona la x", "Positionne le x"},
    {"Proporzione", "Proportion", "Proporción", "Proportion"},
    {"Proporzione classica", "Classic proportion", "Proporción clásica", "Proportion classique"},
    {"Proporzione continua", "Continued proportion", "Proporción continua", "Proportion continue"},
    {"Risolutore proporzioni classiche", "Classic proportion solver",
     "Solucionador de proporciones clásicas", "Solveur de proportions classiques"},
    {"Risolutore proporzioni continue", "Continued proportion solver",
     "Solucionador de proporciones continuas", "Solveur de proportions continues"},
    {"Intero", "Exact", "Exacto", "Exact"},
    {"Decimale", "Decimal", "Decimal", "Décimal"},
    {"Risultato", "Result", "Resultado", "Résultat"},
    {"Risultati e passaggi", "Results and steps", "Resultados y pasos", "Résultats et étapes"},
    {"Seleziona il tipo di proporzione", "Select the type of proportion",
     "Selecciona el tipo de proporción", "Sélectionne le type de proportion"},
    {"VERIFICA", "CHECK", "VERIFICA", "VÉRIFIE"},
    {"La proporzione è impossibile", "The proportion is impossible", "La proporcion es imposible",
     "La proportion est impossible"},
    {"Non hai posizionato la x", "You did not place the x", "No has posicionado la x",
     "N'as pas positionné le x"},
}};

}  // namespace

// The span is a view of the constant table, not a copy. It stays valid for the whole run because
// the table has static storage, and callers cannot change a row through it. Its length is the
// array's declared size, 60, rather than a count of the rows written out: adding a row without
// raising that number does not compile, and raising the number without adding a row leaves a last
// row with empty texts, which a walk over this span would then meet. The rows come in the order of
// the table, which has no effect on translate while the keys are distinct.
std::span<const Voce_dizionario> Voci_dizionario() {
    return voci;
}

// The second argument names a column, not a text: &Voce_dizionario::english selects the English
// text of whichever row matches, so "Fatto" gives "Done", and with the french member it gives
// "Terminé". Passing the key member gives the Italian text back. The pointer must not be null,
// since it is applied to the found row without a test. Case and spacing count in the label:
// "Risolvi proporzioni" and "RISOLVI PROPORZIONI" are separate rows with separate translations,
// and "Fatto" with a trailing space matches neither "Fatto" nor any other row.
std::string translate(const std::string& label, std::string_view Voce_dizionario::*language) {
    // The search stops at the first match, so if a key were entered twice, the later row would not
    // be reached. Whole texts are compared, not prefixes: "Invia" does not match "Invia una
    // segnalazione / feedback", so short and long keys can stand in any order. A key written as
    // several quoted pieces is one string once compiled, and a label must carry the same "\n"
    // characters to match it; one with "\r\n" would miss. The cost grows with the table, and a
    // label that has no row is compared with every key before the search gives up.
    const auto found = std::find_if(voci.begin(), voci.end(),
                                    [&](const Voce_dizionario& voce) { return voce.key == label; });
    // The end iterator marks a miss and has to be tested first, because reading a row through it
    // would be undefined behaviour. On a miss the label is returned as it came, so "12" stays
    // "12", and an Italian caption without a row appears in Italian in every language instead of
    // blank. On a hit the chosen view is copied into a new string that belongs to the caller. The
    // conversion is written out because a string_view does not turn into a std::string implicitly.
    // A row whose chosen text were empty would give an empty result, with no fall back to the key.
    return found == voci.end() ? label : std::string(found->*language);
}

}  // namespace Orvanti::Traduttore::Lingue
