// What a student does, end to end, with real taps on the real app.
#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTest>
#include <QUrl>
#include <algorithm>

#include "app/automation/item_facts.hpp"
#include "core/screens/screen_layout.hpp"
#include "tests/app/app_fixture.hpp"
#include "tests/app/report_service.hpp"
#include "tests/app/url_catcher.hpp"

namespace Orvanti::app::testing {

namespace {

// A value typed on the keypad from its slot, ended with the enter key.
QStringList enter(const QString& slot, const QString& keys) {
    return {"tap " + slot, "key " + keys, "key Enter"};
}

const QStringList to_classic_board = {"tap risolutore", "tap classica"};

// 2 : 4 = 6 : x typed on the classic board; to_interstitial then solves it
// and leaves the result, which is when the interstitial shows.
QStringList typed_classic_board() {
    QStringList script = to_classic_board;
    script << "tap posiziona_x"
           << "tap x_d" << enter("slot_a", "2") << enter("slot_b", "4") << enter("slot_c", "6")
           << "wait";
    return script;
}

const QStringList to_interstitial = typed_classic_board() << "tap calcola"
                                                          << "tap indietro";

}  // namespace

TEST_F(AppTest, AClassicSolveFromTheBoardToTheStepsAndBackToAnEmptyBoard) {
    start();
    QStringList script = to_classic_board;
    script << "tap posiziona_x"
           << "tap x_a";
    script << "tap slot_b"
           << "tap tasto_9"
           << "tap tasto_invio";
    script << enter("slot_c", "12") << enter("slot_d", "30") << "tap calcola";
    ASSERT_EQ(run(script), 0);
    ASSERT_EQ(screen(), "Risultato");
    EXPECT_EQ(label("Proporzione"), "x   :   9   =   12   :   30");
    EXPECT_EQ(label("x1_numeratore"), "           18");
    EXPECT_EQ(label("x1_centrale"), "x   =   ───");
    EXPECT_EQ(label("x1_denominatore"), "           5");
    // Drawn as one built-up fraction, the central line's, read aloud in words.
    const QQuickItem* fraction = session->platform().current_screen()->item("x1_centrale");
    EXPECT_EQ(accessible_name(fraction), "x è uguale a 18 fratto 5");

    ASSERT_EQ(run({"tap risultati_decimali"}), 0);
    EXPECT_EQ(label("x1_centrale"), "x   =   3.6");
    EXPECT_EQ(label("x1_numeratore"), "");

    ASSERT_EQ(run({"tap passaggi"}), 0);
    ASSERT_EQ(screen(), "Passaggi");
    EXPECT_EQ(label("Numeratore_1"), "            9  ∙  12");
    EXPECT_EQ(label("Denominatore_1"), "            30");
    EXPECT_EQ(label("Centrale_2"), "x   =   ───");

    ASSERT_EQ(run({"tap indietro"}), 0);
    ASSERT_EQ(screen(), "Risolutore_proporzioni_classiche");
    for (const char* slot :
         {"Valore_Esterno_sx", "Valore_Interno_sx", "Valore_Interno_dx", "Valore_Esterno_dx"})
        EXPECT_EQ(label(slot).size(), 1u) << slot << " shows " << label(slot);
}

TEST_F(AppTest, AContinuedSolveWithTheXPairMovedOutside) {
    start();
    QStringList script = {"tap risolutore", "tap continua", "tap inverti"};
    script << enter("slot_b", "64") << enter("slot_c", "121") << "tap calcola";
    ASSERT_EQ(run(script), 0);
    ASSERT_EQ(screen(), "Risultato");
    EXPECT_EQ(label("Proporzione"), "x   :   64   =   121   :   x");
    EXPECT_EQ(label("x1_centrale"), "x   =   88");
    // Nothing to choose between: the two view controls are not shown.
    EXPECT_FALSE(on_screen(session->platform().current_screen()->item("risultati_interi")));
}

TEST_F(AppTest, AVerificationInEnglish) {
    start({{"lingua", "English"}, {"consenso", "Acconsenti"}});
    QStringList script = {"tap verificatore"};
    script << enter("slot_a", "3") << enter("slot_b", "2") << enter("slot_c", "21")
           << enter("slot_d", "14") << "tap verifica";
    ASSERT_EQ(run(script), 0);
    EXPECT_EQ(screen(), "Verificatore_proporzioni");
    EXPECT_EQ(label("Risultato"), "3   :   2   =   21   :   14\n\nThe proportion is correct  ✓");
    EXPECT_EQ(label("Valore_Esterno_sx"), "");
    EXPECT_EQ(label("istruzioni"), "Enter the data and check");
}

// The keys of a desktop keyboard type on the keypad and act on the screens:
// Backspace erases the last character, Delete clears as C does, Escape
// leaves as ← does.
TEST_F(AppTest, TheKeyboardTypesOnTheKeypadAndLeavesScreens) {
    start();
    ASSERT_EQ(run({"tap verificatore", "tap slot_a", "key -r2.", "key 5"}), 0);
    EXPECT_EQ(label("Valore_schermo"), "-√2.5");
    ASSERT_EQ(run({"key Backspace", "key Backspace"}), 0);
    EXPECT_EQ(label("Valore_schermo"), "-√2");
    EXPECT_FALSE(records().entry.decimale);
    ASSERT_EQ(run({"key .5"}), 0);
    EXPECT_EQ(label("Valore_schermo"), "-√2.5");
    ASSERT_EQ(run({"key Delete"}), 0);
    EXPECT_EQ(label("Valore_schermo"), "");
    ASSERT_EQ(run({"key 4/", "key Escape"}), 0);
    EXPECT_EQ(screen(), "Verificatore_proporzioni");
    EXPECT_EQ(records().entry.Esterno_sx_str, "");
    ASSERT_EQ(run({"tap slot_b", "key 7", "key Enter"}), 0);
    EXPECT_EQ(label("Valore_Interno_sx"), "7");
    ASSERT_EQ(run({"key Escape"}), 0);
    EXPECT_EQ(screen(), "Menu_Principale");
}

TEST_F(AppTest, TheSettingsLinksOpenTheSitesThreePages) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    start();
    ASSERT_EQ(run({"tap impostazioni", "tap le_nostre_app", "tap privacy", "tap contatti"}), 0);
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(catcher.urls, QStringList({"https://www.example.com/home-page",
                                         "https://www.example.com/privacy-policy",
                                         "https://www.example.com/contacts"}));
    EXPECT_EQ(screen(), "Impostazioni");
    EXPECT_EQ(label("Annunci_personalizzati"),
              "Gestisci il consenso per gli annunci personalizzati\nStato: Negato");
}

class ReportTest : public AppTest {
  protected:
    void write_report(const QString& text) {
        ASSERT_EQ(run({"tap impostazioni", "tap report"}), 0);
        QQuickItem* field = session->platform().current_screen()->item("descrizione");
        ASSERT_NE(field, nullptr);
        const QPointF centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
        QTest::mouseClick(&session->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        ASSERT_EQ(run({"key " + text}), 0);
        ASSERT_EQ(label("descrizione"), text.toStdString());
    }
    int reports_waiting() { return static_cast<int>(session->outbox().pending().size()); }
};

// The keyboard is never caught in the description: Tab takes it on to the
// next control, and types no tab character.
TEST_F(ReportTest, TabLeavesTheDescriptionForTheNextControl) {
    start();
    ASSERT_EQ(run({"tap impostazioni", "tap report", "key Tab", "key abc"}), 0);
    const QmlScreen& report = *session->platform().current_screen();
    EXPECT_EQ(session->window().activeFocusItem(), report.item("descrizione"));
    ASSERT_EQ(run({"key Tab"}), 0);
    EXPECT_EQ(session->window().activeFocusItem(), report.item("annulla"));
    EXPECT_EQ(label("descrizione"), "abc");
}

TEST_F(ReportTest, ASentReportCarriesTheTextAndAPictureAndLeavesTheOutbox) {
    ReportService service(200);
    AppOptions options;
    options.report_endpoint = service.url().toStdString();
    start({{"lingua", "Italiano"}, {"consenso", "Nega"}}, options);
    write_report("Il tasto radice non va");
    ASSERT_EQ(run({"tap invia"}), 0);
    ASSERT_TRUE(wait_for([&] { return label("stato") == "✓"; }));
    ASSERT_EQ(service.bodies.size(), 1);
    EXPECT_TRUE(service.bodies[0].contains("Il tasto radice non va"));
    EXPECT_TRUE(service.bodies[0].contains("\x89PNG"));
    EXPECT_EQ(label("descrizione"), "");
    EXPECT_EQ(reports_waiting(), 0);
}

TEST_F(ReportTest, ARefusedReportSaysSoAndWaitsForTheNextSend) {
    ReportService service(500);
    AppOptions options;
    options.report_endpoint = service.url().toStdString();
    start({{"lingua", "Italiano"}, {"consenso", "Nega"}}, options);
    write_report("primo");
    ASSERT_EQ(run({"tap invia"}), 0);
    ASSERT_TRUE(wait_for([&] { return label("stato") != "Invio segnalazione"; }));
    EXPECT_EQ(label("stato"), "Impossibile inviare la segnalazione. Per favore riprova più tardi.");
    EXPECT_EQ(label("descrizione"), "primo");
    EXPECT_EQ(reports_waiting(), 1);

    service.set_status(200);
    ASSERT_EQ(run({"key  e secondo", "tap invia"}), 0);
    ASSERT_TRUE(wait_for([&] { return label("stato") == "✓"; }));
    EXPECT_EQ(service.bodies.size(), 3);  // the refused one, then both
    EXPECT_EQ(reports_waiting(), 0);
}

TEST_F(ReportTest, WithoutAServiceTheReportStaysInTheOutbox) {
    start();
    write_report("nessun servizio");
    ASSERT_EQ(run({"tap invia"}), 0);
    ASSERT_TRUE(wait_for([&] { return label("stato") != "Invio segnalazione"; }));
    EXPECT_EQ(label("stato"), "Impossibile inviare la segnalazione. Per favore riprova più tardi.");
    EXPECT_EQ(reports_waiting(), 1);
}

// A failed send is logged with the endpoint's scheme, host and path: its
// user, password and query may be credentials.
TEST_F(ReportTest, AFailedSendIsLoggedWithoutTheEndpointsCredentials) {
    ReportService service(ReportService::redirect(301, "http://127.0.0.1:9/altrove"));
    AppOptions options;
    options.report_endpoint =
        QString(service.url()).replace("://", "://reporter:s3cret-token@").toStdString() +
        "?key=k3y-token#frag";
    start({{"lingua", "Italiano"}, {"consenso", "Nega"}}, options);
    write_report("segreto");
    ASSERT_EQ(run({"tap invia"}), 0);
    ASSERT_TRUE(wait_for([&] { return label("stato") != "Invio segnalazione"; }));
    EXPECT_EQ(label("stato"), "Impossibile inviare la segnalazione. Per favore riprova più tardi.");
    const std::string logged = "not sent to " + service.url().toStdString() +
                               ": the service answered 301, a redirect, which is not followed";
    EXPECT_EQ(std::count_if(
                  host_warnings.begin(), host_warnings.end(),
                  [&](const std::string& line) { return line.find(logged) != std::string::npos; }),
              1);
    for (const std::string& line : host_warnings) {
        for (const char* secret : {"reporter", "s3cret", "k3y", "frag"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // The host's own warning, not a line of the developer log.
    for (const std::string& line : warnings) EXPECT_EQ(line.find("not sent"), std::string::npos);
}

// Leaving a result is when the interstitial shows; while it covers the
// window nothing beneath can be tapped. Its close control has the focus,
// so Enter (or Space) closes it as a tap would.
TEST_F(AppTest, TheInterstitialCoversTheWindowUntilClosed) {
    start();
    ASSERT_EQ(run(to_interstitial), 0);
    ASSERT_TRUE(session->bridge().interstitial_shown());
    EXPECT_EQ(run({"tap calcola"}), 1);
    ASSERT_EQ(run({"key Enter", "key Escape"}), 0);
    EXPECT_FALSE(session->bridge().interstitial_shown());
    EXPECT_EQ(screen(), "Menu_risolutore");  // the keyboard reaches the screen again
}

// While the interstitial shows the keyboard is its own: Escape closes it,
// and no other key reaches the board beneath, nor takes the focus off its
// close control; once it has closed the focus is back on the board. Its
// close control sits over no control of the screen beneath, at any size: a
// second tap meant for it that lands once it has gone reaches nothing.
TEST_F(AppTest, TheInterstitialTakesEveryKeyAndItsCloseSitsOverNoControl) {
    start();
    ASSERT_EQ(run(to_interstitial), 0);
    ASSERT_TRUE(session->bridge().interstitial_shown());
    ASSERT_EQ(screen(), "Risolutore_proporzioni_classiche");
    const QQuickItem* close = session->window().findChild<QQuickItem*>("chiudi_annuncio");
    ASSERT_NE(close, nullptr);
    for (const char* size : {"390x844", "844x390", "1024x1366", "360x640"}) {
        ASSERT_EQ(run({QString("size ") + size}), 0);
        const QmlScreen& beneath = *session->platform().current_screen();
        for (const screens::ControlDecl& c : beneath.layout().controls) {
            const QQuickItem* item = beneath.item(c.name);
            if (!on_screen(item)) continue;
            EXPECT_FALSE(window_rect(close).intersects(window_rect(item)))
                << size << ": the close control sits over " << c.name;
        }
    }
    ASSERT_EQ(run({"size 390x844", "key 7", "key Backspace", "key Tab", "key Delete", "key Tab"}),
              0);
    EXPECT_TRUE(session->bridge().interstitial_shown());
    EXPECT_EQ(screen(), "Risolutore_proporzioni_classiche");
    EXPECT_EQ(session->window().activeFocusItem(), close);
    ASSERT_EQ(run({"key Escape"}), 0);
    EXPECT_FALSE(session->bridge().interstitial_shown());
    EXPECT_EQ(screen(), "Risolutore_proporzioni_classiche");
    EXPECT_EQ(session->window().activeFocusItem(),
              session->platform().current_screen()->item("titolo"));
    ASSERT_EQ(run({"key Escape"}), 0);
    EXPECT_EQ(screen(), "Menu_risolutore");
}

// A dump tells an outside check where the banner is, so that it can hold
// the screen's controls clear of it, and whether the interstitial covers all.
TEST_F(AppTest, ADumpGivesTheBannersStripAndWhetherTheInterstitialShows) {
    start();
    const QString dump = dir.filePath("chrome.jsonl");
    QStringList script = typed_classic_board();
    script << "dump"
           << "tap calcola"
           << "tap indietro"
           << "dump"
           << "tap chiudi_annuncio"
           << "size 1024x1366"
           << "dump";
    ASSERT_EQ(run(script, dump), 0);
    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QJsonObject> chrome;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) chrome << QJsonDocument::fromJson(line).object()["chrome"].toObject();
    ASSERT_EQ(chrome.size(), 3);
    EXPECT_EQ(chrome[0]["banner"].toArray(), QJsonArray({0, 794, 390, 50}));
    EXPECT_FALSE(chrome[0]["interstitial"].toBool());
    EXPECT_TRUE(chrome[1]["interstitial"].toBool());
    EXPECT_EQ(chrome[2]["banner"].toArray(), QJsonArray({0, 1276, 1024, 90}));
    EXPECT_FALSE(chrome[2]["interstitial"].toBool());
}

// The banner's strip is kept from the first frame: when the ad arrives (a
// moment after the first start's language screen shows) nothing above it
// moves, in either size of window.
TEST_F(AppTest, NothingOnTheScreenMovesWhenTheBannerArrives) {
    start({});
    ASSERT_EQ(screen(), "Seleziona_lingua");
    const auto place = [&] {
        session->window().grabWindow();  // lays the screen out as the next frame would
        QQuickItem* done = session->platform().current_screen()->item("fatto");
        return done == nullptr ? QRectF()
                               : done->mapRectToScene(QRectF(0, 0, done->width(), done->height()));
    };
    const QRectF before = place();
    ASSERT_FALSE(session->bridge().banner_shown());
    ASSERT_TRUE(wait_for([&] { return session->bridge().banner_shown(); }));
    EXPECT_EQ(place(), before);
    EXPECT_GT(before.height(), 0);
}

// A slot is read as its letter and what it shows, in the shown language,
// whatever emptied it: the x pair moved away, a check.
TEST_F(AppTest, ASlotIsReadAsItsLetterAndItsValue) {
    start({{"lingua", "English"}, {"consenso", "Nega"}});
    const auto names = [&] {
        QStringList out;
        for (const char* slot : {"slot_a", "slot_b", "slot_c", "slot_d"})
            out << accessible_name(session->platform().current_screen()->item(slot));
        return out.join(", ").toStdString();
    };
    ASSERT_EQ(run({"tap risolutore", "tap continua"}), 0);
    EXPECT_EQ(names(), "a: empty, b: x, c: x, d: empty");
    ASSERT_EQ(run({"tap inverti"}), 0);
    EXPECT_EQ(names(), "a: x, b: empty, c: empty, d: x");
    ASSERT_EQ(run(enter("slot_b", "3/4") << "tap indietro"
                                         << "tap indietro"
                                         << "tap verificatore"),
              0);
    // The checker empties the slots that held the x.
    EXPECT_EQ(names(), "a: empty, b: 3 over 4, c: empty, d: empty");
    ASSERT_EQ(run(QStringList{"tap verifica"} << enter("slot_a", "-r5")), 0);
    EXPECT_EQ(names(), "a: minus the square root of 5, b: empty, c: empty, d: empty");
    ASSERT_EQ(
        run(enter("slot_b", "2") << enter("slot_c", "3") << enter("slot_d", "4") << "tap verifica"),
        0);
    EXPECT_EQ(names(), "a: empty, b: empty, c: empty, d: empty");
    // In the language chosen since.
    ASSERT_EQ(run({"tap impostazioni", "tap lingua", "tap italiano", "tap fatto", "tap indietro"}),
              0);
    ASSERT_EQ(screen(), "Verificatore_proporzioni");
    EXPECT_EQ(names(), "a: vuoto, b: vuoto, c: vuoto, d: vuoto");
}

// A screen reader's press on a control does what a tap does: the buttons
// and the board's slots are buttons to it, named by their captions.
TEST_F(AppTest, AnAccessibilityPressDoesWhatATapDoes) {
    start();
    const struct {
        const char* control;
        const char* name;
        const char* opens;
    } presses[] = {{"risolutore", "Risolutore", "Menu_risolutore"},
                   {"classica", "Proporzione classica", "Risolutore_proporzioni_classiche"},
                   {"slot_b", "b: vuoto", "Inserimento"}};
    for (const auto& p : presses) {
        QQuickItem* item = session->platform().current_screen()->item(p.control);
        ASSERT_NE(item, nullptr) << p.control;
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(item);
        ASSERT_NE(a11y, nullptr) << p.control;
        EXPECT_EQ(a11y->role(), QAccessible::Button) << p.control;
        EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), p.name);
        ASSERT_NE(a11y->actionInterface(), nullptr) << p.control;
        a11y->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(screen(), p.opens) << "after pressing " << p.control;
    }
}

// A press held long (two seconds between the press and the release) still
// taps on release, as a button's does: a student who rests a finger on it
// is not ignored.
TEST_F(AppTest, APressHeldLongStillTaps) {
    start();
    QQuickItem* item = session->platform().current_screen()->item("risolutore");
    ASSERT_NE(item, nullptr);
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QQuickWindow& window = session->window();
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, ulong time) {
        QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        event.setTimestamp(time);
        QGuiApplication::sendEvent(&window, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, 1'000'000);
    send(QEvent::MouseButtonRelease, Qt::NoButton, 1'002'000);
    EXPECT_EQ(screen(), "Menu_risolutore");
}

}  // namespace Orvanti::app::testing
