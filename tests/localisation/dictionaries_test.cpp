#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "core/localisation/dizionario.hpp"
#include "core/localisation/traduttore_english.hpp"
#include "core/localisation/traduttore_espanol.hpp"
#include "core/localisation/traduttore_francais.hpp"

namespace {

using namespace Orvanti::Traduttore::Lingue;

std::string en(const std::string& s) {
    return Traduttore_English::Traduzione_English(s);
}
std::string es(const std::string& s) {
    return Traduttore_Español::Traduzione_Español(s);
}
std::string fr(const std::string& s) {
    return Traduttore_Français::Traduzione_Français(s);
}

// Counts occurrences in bytes, resuming one byte after each hit, so overlapping hits count: "aa"
// is found twice in "aaa". The patterns searched for here cannot overlap themselves, so for them
// this is the plain number. An empty pattern would match at each position, size + 1 times.
std::size_t count(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The interface's Italian texts in table order, typed independently of the table.
constexpr std::array<std::string_view, 60> expected_keys = {
    "Fatto",
    "Acconsenti o nega l'utilizzo dei tuoi dati personali per:",
    "- Annunci e contenuti personalizzati, valutazione degli annunci e del contenuto, "
    "osservazioni del pubblico e sviluppo di prodotti\n\n- Archiviare e/o accedere a "
    "informazioni su un dispositivo",
    "I tuoi dati personali verranno elaborati e le informazioni raccolte dal tuo dispositivo "
    "(come cookie, identificatori univoci e altri dati del dispositivo) possono essere "
    "accessibili, archiviati e condivisi con fornitori terzi.\n\nPuoi ritirare il tuo consenso "
    "in qualsiasi momento cliccando sull'icona delle impostazioni all'interno dell'applicazione",
    "Nega",
    "Acconsenti",
    "Crea segnalazione",
    "Descrizione",
    "Annulla",
    "Invia",
    "Invia una segnalazione / feedback",
    "Invio segnalazione",
    "Impossibile inviare la segnalazione. Per favore riprova più tardi.",
    "Entra",
    "Impostazioni",
    "Risolvi proporzioni",
    "RISOLVI PROPORZIONI",
    "Risolutore",
    "Teoria",
    "Verificatore",
    "Contatti\n(collegamento)",
    "Le nostre app\n(collegamento)",
    "Privacy policy\n(collegamento)",
    "Stato: Acconsentito",
    "Stato: Negato",
    "Gestisci il consenso per gli annunci personalizzati",
    "Lingua / Language",
    "Lingua selezionata: Italiano",
    "La proporzione è corretta  ✓",
    "La proporzione è errata  X",
    "Moltiplica i valori interni e dividi per il valore esterno",
    "Moltiplica i valori interni e ponili sotto radice",
    "Moltiplica i valori esterni e dividi per il valore interno",
    "Moltiplica i valori esterni e ponili sotto radice",
    "Ottieni la soluzione",
    "Scrivi la proporzione",
    "Se la x è entrambi i valori esterni",
    "Se la x è entrambi i valori interni",
    "Se la x è uno dei due valori esterni",
    "Se la x è uno dei due valori interni",
    "CALCOLA",
    "Inserimento",
    "Inserisci i dati e calcola",
    "Inserisci i dati e verifica",
    "Inverti le x",
    "Passaggi",
    "Posiziona la x",
    "Proporzione",
    "Proporzione classica",
    "Proporzione continua",
    "Risolutore proporzioni classiche",
    "Risolutore proporzioni continue",
    "Intero",
    "Decimale",
    "Risultato",
    "Risultati e passaggi",
    "Seleziona il tipo di proporzione",
    "VERIFICA",
    "La proporzione è impossibile",
    "Non hai posizionato la x",
};

// Position counts as well as content: entry i must equal expected_keys[i], so two swapped keys
// fail at both places, and the trace numbers them from 1.
TEST(Dictionaries, HoldTheSameSixtyKeysInOrderWithNoEmptyTranslation) {
    const auto voci = Voci_dizionario();
    // Must stop the test, not just record a failure: the loop runs to the table's size and indexes
    // expected_keys, which holds 60, so a longer table would read past its end.
    ASSERT_EQ(voci.size(), expected_keys.size());
    std::set<std::string_view> distinct;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const auto& voce = voci[i];
        // The lookups take a std::string, and a string_view does not turn into one implicitly,
        // hence the copy.
        const std::string key(voce.key);
        SCOPED_TRACE("entry " + std::to_string(i + 1) + ": " + key);
        EXPECT_EQ(voce.key, expected_keys[i]);
        distinct.insert(voce.key);
        // The lookup checks below would agree with an empty entry, since both sides come from the
        // table; emptiness therefore needs a check of its own.
        EXPECT_FALSE(voce.english.empty());
        EXPECT_FALSE(voce.spanish.empty());
        EXPECT_FALSE(voce.french.empty());
        // Every key reaches its own entry through each public lookup.
        EXPECT_EQ(en(key), voce.english);
        EXPECT_EQ(es(key), voce.spanish);
        EXPECT_EQ(fr(key), voce.french);
    }
    // A set drops repeats, so its size falls below the table's as soon as one key occurs twice. A
    // repeated key would leave the lookup with two entries to choose from.
    EXPECT_EQ(distinct.size(), voci.size());
}

struct Case {
    const char* key;
    const char* english;
    const char* spanish;
    const char* french;
};

// The translations the interface must show exactly as written, invisible characters and
// spelling included, typed here apart from the dictionary's own table.
constexpr Case given[] = {
    {"Lingua / Language", "Language", "Idioma / Language", "Langue / Language"},
    {"Lingua selezionata: Italiano", "Selected language: English", "Idioma seleccionado: Español",
     "Langue sélectionnée: Français"},
    {"Fatto", "Done", "Hecho", "Terminé"},
    {"Acconsenti o nega l'utilizzo dei tuoi dati personali per:",
     "Allow or deny the use of your personal data for:",
     "Acepta o niega el uso de sus datos personales para:",
     "Autorise ou nie l'utilisation de vos données personnelles pour:"},
    {"- Annunci e contenuti personalizzati, valutazione degli annunci e del contenuto, "
     "osservazioni del pubblico e sviluppo di prodotti\n\n- Archiviare e/o accedere a "
     "informazioni su un dispositivo",
     "- Personalised ads and content, ad and content measurement, audience insights and product "
     "development\n\n- Store and/or access information on a device",
     "- Anuncios y contenido personalizados, medición de anuncios y del contenido, información "
     "sobre el público y desarrollo de productos\n\n- Almacenar o acceder a información en un "
     "dispositivo",
     "- Publicités et contenu personnalisés, mesure de performance des publicités et du contenu, "
     "données d\u2019audience et développement de produit\n\n- Stocker et/ou accéder à des "
     "informations sur un terminal"},
    {"I tuoi dati personali verranno elaborati e le informazioni raccolte dal tuo dispositivo "
     "(come cookie, identificatori univoci e altri dati del dispositivo) possono essere "
     "accessibili, archiviati e condivisi con fornitori terzi.\n\nPuoi ritirare il tuo consenso "
     "in qualsiasi momento cliccando sull'icona delle impostazioni all'interno dell'applicazione",
     "Your personal data will be processed and information from your device (cookies, unique "
     "identifiers, and other device data) may be stored by, accessed by and shared with "
     "third party vendors.\n\nYou can withdraw your consent at any time by clicking on the "
     "settings icon within the application",
     "Tus datos personales se tratarán y la información de tu dispositivo (cookies, "
     "identificadores únicos y otros datos del dispositivo) podrá ser almacenada, consultada y "
     "compartida con proveedores externos.\n\nPuede revocar tu consentimiento en cualquier "
     "momento haciendo clic en el icono de ajustes en la aplicación",
     "Tes données à caractère personnel seront traitées, et les informations liées à ton "
     "appareil (cookies, identifiants uniques et autres types de données) pourront être "
     "stockées et consultées par des fournisseurs tiers et partagées avec eux.\n\nPeux avez la "
     "possibilité de révoquer votre consentement à tout moment en cliquant sur l'icône des "
     "réglages dans l'application"},
    {"Nega", "Deny", "Niega", "Nie"},
    {"Acconsenti", "Allow", "Acepta", "Autorise"},
    {"Gestisci il consenso per gli annunci personalizzati", "Manage consent for personalized ads",
     "Gestiona el consentimiento para anuncios personalizados",
     "Gère le consentement pour les annonces personnalisées"},
    {"Stato: Acconsentito", "Status: Allowed", "Estado: Aceptado", "Statut: Accepté"},
    {"Stato: Negato", "Status: Denied", "Estado: Negado", "Statut: Nié"},
    {"La proporzione è corretta  ✓", "The proportion is correct  ✓", "La proporción es correcta  ✓",
     "La proportion est correcte  ✓"},
    {"La proporzione è errata  X", "The proportion is wrong  X", "La proporción es incorrecta  X",
     "La proportion est incorrect  X"},
    {"La proporzione è impossibile", "The proportion is impossible", "La proporcion es imposible",
     "La proportion est impossible"},
    {"Non hai posizionato la x", "You did not place the x", "No has posicionado la x",
     "N'as pas positionné le x"},
    {"Moltiplica i valori interni e dividi per il valore esterno",
     "Multiply the internal values \u200B\u200Band divide by the external value",
     "Multiplica los valores internos y divide por el valor externo",
     "Multiplie les valeurs internes et divise par la valeur externe"},
    {"Moltiplica i valori esterni e dividi per il valore interno",
     "Multiply the external values \u200B\u200Band divide by the internal value",
     "Multiplica los valores externos y divide por el valor interno",
     "Multiplie les valeurs externes et divise par la valeur interne"},
    {"Moltiplica i valori interni e ponili sotto radice",
     "Multiply the internal values \u200B\u200Band put them under the root",
     "Multiplica los valores internos y ponlos debajo de la raíz",
     "Multiplie les valeurs internes et mets-les sous la racine"},
    {"Moltiplica i valori esterni e ponili sotto radice",
     "Multiply the external values \u200B\u200Band put them under the root",
     "Multiplica los valores externos y ponlos debajo de la raíz",
     "Multiplie les valeurs externes et mets-les sous la racine"},
    {"Ottieni la soluzione", "Get the solution", "Obtén la solución", "Obtiens la solution"},
    {"Impossibile inviare la segnalazione. Per favore riprova più tardi.",
     "The report could not be sent. Please try again later.",
     "No se pudo enviar el reporte. Por favor, inténtelo de nuevo más tarde.",
     "Le rapport n'a pas pu être envoyé. Veuillez réessayer plus tard."},
};

// The first test compares the lookups with the table and cannot notice a reworded translation;
// here the expected side is typed by hand. The lookups return std::string, so EXPECT_EQ compares
// contents and not pointers.
TEST(Dictionaries, GiveTheFixedTranslationsExactly) {
    for (const Case& c : given) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(en(c.key), c.english);
        EXPECT_EQ(es(c.key), c.spanish);
        EXPECT_EQ(fr(c.key), c.french);
    }
}

// The literals with hex escapes are split because an escape takes in as many hex digits as follow
// it: \x8B joined to "and" would swallow the a, and likewise \x99 before "audience".
TEST(Dictionaries, KeepTheInvisibleAndTypographicCharacters) {
    // Spelled as raw bytes so that a wrongly encoded escape cannot pass on both sides.
    constexpr std::string_view zero_width_pair =
        "values \xE2\x80\x8B\xE2\x80\x8B"
        "and";
    // E2 80 8B is U+200B, the zero-width space, and E2 80 99 is U+2019, the curved apostrophe,
    // both in UTF-8.
    constexpr std::string_view zero_width = "\xE2\x80\x8B";
    constexpr std::string_view typographic_apostrophe = "\xE2\x80\x99";
    for (const char* key : {"Moltiplica i valori interni e dividi per il valore esterno",
                            "Moltiplica i valori interni e ponili sotto radice",
                            "Moltiplica i valori esterni e dividi per il valore interno",
                            "Moltiplica i valori esterni e ponili sotto radice"}) {
        SCOPED_TRACE(key);
        const std::string english = en(key);
        // One pair plus a total of two means that both zero-width spaces sit inside that pair: one
        // more anywhere in the text would raise the second count to three.
        EXPECT_EQ(count(english, zero_width_pair), 1U);
        EXPECT_EQ(count(english, zero_width), 2U);
        EXPECT_EQ(count(es(key), zero_width), 0U);
        EXPECT_EQ(count(fr(key), zero_width), 0U);
    }
    // Index 2 is the long key on personalised ads. Its view covers a whole literal, so data() ends
    // in a null and can be read as a C string; that would not hold for a view of part of a text.
    EXPECT_EQ(count(fr(expected_keys[2].data()),
                    "d\xE2\x80\x99"
                    "audience"),
              1U);

    // Nowhere else: eight zero-width spaces and one typographic apostrophe in the whole table.
    std::size_t zero_widths = 0;
    std::size_t apostrophes = 0;
    for (const auto& voce : Voci_dizionario()) {
        // The Italian keys are searched too, because a stray invisible character in a key would
        // keep the plain text from matching it.
        for (std::string_view text : {voce.key, voce.english, voce.spanish, voce.french}) {
            zero_widths += count(text, zero_width);
            apostrophes += count(text, typographic_apostrophe);
        }
    }
    // Four sentences with two zero-width spaces each make eight, and the one apostrophe is the
    // French one counted above, so these totals rule out strays in the remaining entries.
    EXPECT_EQ(zero_widths, 8U);
    EXPECT_EQ(apostrophes, 1U);
    // E2 9C 93 is the check mark U+2713. The two spaces before it belong to the key, and a single
    // one would make it an unknown text.
    EXPECT_EQ(en("La proporzione è corretta  \xE2\x9C\x93"),
              "The proportion is correct  \xE2\x9C\x93");
}

// Read literally, Intero is a whole number; the three translations must carry the sense of exact
// instead.
TEST(Dictionaries, TheExactViewToggleReadsAsTheExactView) {
    EXPECT_EQ(en("Intero"), "Exact");
    EXPECT_EQ(es("Intero"), "Exacto");
    EXPECT_EQ(fr("Intero"), "Exact");
}

TEST(Dictionaries, ReturnTextsThatAreNotKeysUnchanged) {
    // Near misses: other case, a space at either end, a translation instead of the key, a space or
    // \r\n where the key has \n, and a newline at the end. The lookup must neither trim, fold case
    // nor translate backwards, and the empty text is no key either.
    for (const char* text :
         {"fatto", "Fatto ", " Fatto", "Done", "Hecho", "Terminé", "", "Contatti (collegamento)",
          "Contatti\r\n(collegamento)", "Stato: Acconsentito\n", "Menu_Principale"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(en(text), text);
        EXPECT_EQ(es(text), text);
        EXPECT_EQ(fr(text), text);
    }
    // The same key with its real line break is found, so the two variants above are unknown
    // because of the break alone.
    EXPECT_EQ(en("Contatti\n(collegamento)"), "Contacts\n(link)");
    EXPECT_EQ(es("Contatti\n(collegamento)"), "Contactos\n(enlace)");
    EXPECT_EQ(fr("Contatti\n(collegamento)"), "Contacts\n(lien)");
    // Spanish writes these two exactly as Italian does.
    EXPECT_EQ(es("Entra"), "Entra");
    // For these two an unchanged result is a translation and not the fallback, so comparing input
    // with output does not tell whether a text is a key.
    EXPECT_EQ(es("VERIFICA"), "VERIFICA");
}

}  // namespace
