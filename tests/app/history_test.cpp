// The student's history in the real app: what a night's homework leaves
// there and how a row reopens its board, the file it is kept in (what a
// kill leaves, what becomes of a file that is no history), and the board a
// run is started with.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>

#include "app/automation/item_facts.hpp"
#include "core/navigation/screen_names.hpp"
#include "tests/app/app_fixture.hpp"
#include "tests/app/app_process.hpp"

namespace Orvanti::app::testing {

namespace {

namespace names = navigation::screen_names;

QStringList enter(const QString& slot, const QString& keys) {
    return {"tap " + slot, "key " + keys, "key Enter"};
}

// x : 9 = 12 : 30 typed and solved on the classic board.
QStringList classic_solve() {
    QStringList s = {"tap risolutore", "tap classica", "tap posiziona_x", "tap x_a"};
    s << enter("slot_b", "9") << enter("slot_c", "12") << enter("slot_d", "30") << "tap calcola";
    return s;
}

const char* const classic_entry =
    R"({"kind":"classic","values":["x","9","12","30"],"outcome":"Risultato",)"
    R"("x":{"exact":"18/5","decimal":3.6},"verdict":null})";

QByteArray compact(const QJsonValue& v) {
    return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

QString history_file(const QTemporaryDir& dir) {
    return dir.filePath("data/Proporzioni/proporzioni/history.json");
}

}  // namespace

// The three kinds, newest first, each row named in words; a row reopens its
// board ready to change one value, and the clearing asks first.
TEST_F(AppTest, TheHistoryKeepsEachKindAndReopensItsBoard) {
    start({{"lingua", "English"}, {"consenso", "Nega"}});
    // From one board to the next as the menus lead, past the interstitial.
    const auto go = [&](std::string_view name) {
        if (session->ads().interstitial_shown()) session->bridge().closeInterstitial();
        session->platform().load_screen(name);
        session->platform().navigator().settle();
    };
    ASSERT_EQ(run(classic_solve()), 0);
    go(names::Risolutore_proporzioni_continue);
    ASSERT_EQ(run(enter("slot_a", "4") << enter("slot_d", "9") << "tap calcola"), 0);
    go(names::Verificatore_proporzioni);
    ASSERT_EQ(run(enter("slot_a", "2") << enter("slot_b", "3") << enter("slot_c", "4")
                                       << enter("slot_d", "6") << "tap verifica"),
              0);
    go(names::Menu_risolutore);
    const QStringList script = {"tap cronologia", "dump"};
    const QString dump = dir.filePath("history.jsonl");
    ASSERT_EQ(run(script, dump), 0);
    ASSERT_EQ(screen(), names::Cronologia);
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject line = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonArray history = line["history"].toArray();
    ASSERT_EQ(history.size(), 3);
    EXPECT_EQ(
        compact(history[0]),
        R"({"kind":"check","outcome":"Verificatore_proporzioni","values":["2","3","4","6"],"verdict":"correct","x":null})");
    EXPECT_EQ(
        compact(history[1]),
        R"({"kind":"continued","outcome":"Risultato","values":["4","x","x","9"],"verdict":null,"x":{"decimal":6,"exact":"6"}})");
    EXPECT_EQ(QJsonDocument::fromJson(classic_entry).object(), history[2].toObject());
    const QJsonObject controls = line["controls"].toObject();
    EXPECT_EQ(controls["voce_3"].toObject()["name"].toString(),
              "x is to 9 as 12 is to 30, x equals 18 over 5");
    EXPECT_EQ(controls["voce_1"].toObject()["name"].toString(),
              "2 is to 3 as 4 is to 6, The proportion is correct  ✓");
    EXPECT_FALSE(controls["voce_4"].toObject()["visible"].toBool());

    // The typo mended on the reopened board: d is 36.
    ASSERT_EQ(run(QStringList{"tap voce_3"} << enter("slot_d", "36") << "tap calcola"), 0);
    ASSERT_EQ(screen(), names::Risultato);
    EXPECT_EQ(label("Proporzione"), "x   :   9   =   12   :   36");
    EXPECT_EQ(label("x1_centrale"), "x   =   3");

    go(names::Menu_risolutore);
    ASSERT_EQ(run({"tap cronologia", "tap svuota_cronologia"}), 0);
    EXPECT_EQ(records().history.entries().size(), 4u);
    ASSERT_EQ(run({"tap annulla_svuota", "tap svuota_cronologia", "tap conferma_svuota"}), 0);
    EXPECT_TRUE(records().history.empty());
    EXPECT_TRUE(on_screen(session->platform().current_screen()->item("Cronologia_vuota")));
    // Back to where it was opened: the solvers' menu.
    ASSERT_EQ(run({"tap indietro"}), 0);
    EXPECT_EQ(screen(), names::Menu_risolutore);
}

// The file a run keeps: the app's own history, its owner's alone, read back
// whole by the next run.
TEST_F(AppTest, TheHistoryFileIsTheOwnersAloneAndTheNextRunReadsIt) {
    start();
    ASSERT_EQ(run(classic_solve()), 0);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(history_file(dir)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    stop();
    start();
    ASSERT_EQ(records().history.entries().size(), 1u);
    EXPECT_EQ(records().history.entries()[0].x->exact, "18/5");
    EXPECT_TRUE(host_warnings.empty());
}

// A history file that is no history (damaged, foreign, a link to another
// file): set aside beside the original with its bytes, said once, and the
// app starts with an empty history it keeps as usual.
TEST_F(AppTest, AFileThatIsNoHistoryIsSetAsideWithItsBytes) {
    const QString path = history_file(dir);
    const QString folder = QFileInfo(path).path();
    const QByteArray victim_bytes = "the student's notes, not the app's\n";
    const QString victim = dir.filePath("notes.txt");
    const struct {
        const char* name;
        std::function<void()> place;
        const char* said;
    } cases[] = {
        {"damaged",
         [&] {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("{\"format\":\"proporzioni-history\",\"version\":1,\"entries\":[{\"ki");
         },
         "could not be read (not JSON"},
        {"foreign",
         [&] {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("{\"format\":\"someone-elses\",\"version\":1}");
         },
         "not a history of this app's"},
        {"a link",
         [&] {
             QFile v(victim);
             v.open(QIODevice::WriteOnly);
             v.write(victim_bytes);
             v.close();
             QFile::link(victim, path);
         },
         "is a symbolic link"},
    };
    for (const auto& c : cases) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        c.place();
        const QByteArray before = QFileInfo(path).isSymLink() ? QByteArray() : [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        start();
        ASSERT_EQ(host_warnings.size(), 1u) << c.name;
        const QString said = QString::fromStdString(host_warnings[0]);
        EXPECT_TRUE(said.contains(c.said)) << c.name << ": " << host_warnings[0];
        EXPECT_TRUE(said.contains("the history starts empty")) << host_warnings[0];
        EXPECT_TRUE(records().history.empty()) << c.name;
        const QStringList aside =
            QDir(folder).entryList({"history.json.damaged-*"}, QDir::System | QDir::Files);
        ASSERT_EQ(aside.size(), 1) << c.name;
        const QString kept = folder + "/" + aside[0];
        EXPECT_TRUE(said.contains(kept)) << host_warnings[0];
        if (QFileInfo(kept).isSymLink()) {
            EXPECT_EQ(QFileInfo(kept).symLinkTarget(), victim) << c.name;
        } else {
            QFile f(kept);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before) << c.name;
        }
        // The app goes on and keeps a history of its own.
        ASSERT_EQ(run(classic_solve()), 0) << c.name;
        EXPECT_EQ(records().history.entries().size(), 1u);
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(host_warnings.size(), 1u) << c.name;
        stop();
    }
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), victim_bytes);
}

// The entry is written the moment the solve's tap returns: a kill then
// loses nothing.
TEST_F(AppProcess, ASolveKilledTheInstantItsTapReturnsIsInTheNextRunsHistory) {
    write_settings_file("[General]\nconsenso=Nega\nlingua=English\n");
    QString lines;
    for (const QString& l : classic_solve()) lines += l + "\n";
    Finished r = run({"--script", script(lines + "kill\n")});
    ASSERT_TRUE(r.killed) << r.err.toStdString();

    const QString dump = dir.filePath("after.jsonl");
    r = run({"--script", script("tap cronologia\ndump\n"), "--dump", dump});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QJsonObject> screens = dumps(dump);
    ASSERT_EQ(screens.size(), 1);
    const QJsonArray history = screens[0]["history"].toArray();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].toObject(), QJsonDocument::fromJson(classic_entry).object());
    EXPECT_EQ(text(screens[0], "voce_1_risultato"), "x   =   18/5");
}

// --board opens the board its x asks for, filled; a text that is no board
// is a usage error in one line.
TEST_F(AppProcess, TheBoardOptionOpensTheBoardItsXAsksFor) {
    write_settings_file("[General]\nconsenso=Nega\nlingua=Italiano\n");
    const struct {
        const char* board;
        const char* screen;
        const char* values[4];
    } cases[] = {
        {"3 : 4 = x : 20", "Risolutore_proporzioni_classiche", {"3", "4", "x", "20"}},
        {"3:4=x:20", "Risolutore_proporzioni_classiche", {"3", "4", "x", "20"}},
        {"4 : x = x : 9", "Risolutore_proporzioni_continue", {"4", "x", "x", "9"}},
        {"x : 4 = 9 : x", "Risolutore_proporzioni_continue", {"x", "4", "9", "x"}},
        {"2 : 3 = 4 : 6", "Verificatore_proporzioni", {"2", "3", "4", "6"}},
    };
    for (const auto& c : cases) {
        const QString dump = dir.filePath("board.jsonl");
        const Finished r = run({"--board", c.board, "--script", script("dump\n"), "--dump", dump});
        ASSERT_EQ(r.status, 0) << c.board << ": " << r.err.toStdString();
        const QList<QJsonObject> screens = dumps(dump);
        ASSERT_EQ(screens.size(), 1);
        EXPECT_EQ(screens[0]["screen"].toString(), c.screen) << c.board;
        const char* const slot_parts[] = {"Valore_Esterno_sx", "Valore_Interno_sx",
                                          "Valore_Interno_dx", "Valore_Esterno_dx"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(text(screens[0], slot_parts[i]), c.values[i]) << c.board;
    }
    for (const char* bad : {"", "3 : 4", "x : x = 3 : 4", "3,5 : 7 = x : 2", "√√16 : 1 = x : 2"}) {
        const Finished r = run({"--board", bad});
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_TRUE(r.err.startsWith("proporzioni: --board: \"")) << r.err.toStdString();
        EXPECT_EQ(r.err.trimmed().count('\n'), 0) << r.err.toStdString();
    }
    EXPECT_EQ(run({"--board", "3 : 4 = x : 20", "--selftest"}).status, 2);
}

}  // namespace Orvanti::app::testing
