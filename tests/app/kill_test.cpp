// What a kill leaves behind: the app ended with SIGKILL at the worst
// moments (the instant a choice's tap has returned, at random in a run of
// saves, with a report on its way), a settings file it may not write, and
// what the next start makes of each.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <random>

#include "tests/app/app_process.hpp"
#include "tests/app/report_service.hpp"

namespace Orvanti::app::testing {

namespace {

const QByteArray italian_file = "[General]\nconsenso=Nega\nlingua=Italiano\n";
const QByteArray english_file = "[General]\nconsenso=Nega\nlingua=English\n";

QString screen_of(const QJsonObject& dump) {
    return dump["screen"].toString();
}

}  // namespace

TEST_F(AppProcess, AChoiceSurvivesAKillTheInstantItsTapReturns) {
    const QString dump = dir.filePath("dump.jsonl");
    // A first start on a French device shows the language screen; the
    // student picks English and the app dies at once.
    Finished r = run({"--script", script("tap english\nkill\n")}, {"LANG=fr_FR.UTF-8"});
    ASSERT_TRUE(r.killed) << r.err.toStdString();

    r = run({"--script", script("dump\ntap acconsenti\nkill\n"), "--dump", dump},
            {"LANG=fr_FR.UTF-8"});
    ASSERT_TRUE(r.killed) << r.err.toStdString();
    QList<QJsonObject> screens = dumps(dump);
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screen_of(screens[0]), "Consenso_annunci_personalizzati");
    EXPECT_NE(text(screens[0], "titolo"),
              "Acconsenti o nega l'utilizzo dei tuoi dati personali per:");

    r = run({"--script", script("dump\n"), "--dump", dump}, {"LANG=fr_FR.UTF-8"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    screens = dumps(dump);
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screen_of(screens[0]), "Menu_Principale");
    EXPECT_EQ(text(screens[0], "risolutore_testo"), "Solver");
    // Consent was given before the kill: this process asks for personalised ads.
    EXPECT_TRUE(r.err.contains("extras=none")) << r.err.toStdString();
}

// Two hundred saves, the app killed at a random moment among them: the
// file is always the one before a save or the one after it, byte for byte.
TEST_F(AppProcess, AKillDuringARunOfSavesLeavesTheOldFileOrTheNew) {
    write_settings_file(italian_file);
    QString lines = "tap impostazioni\ntap lingua\ndump\n";
    for (int i = 0; i < 100; ++i) lines += "tap english\ntap italiano\n";
    const QString saves = script(lines);
    const QString dump = dir.filePath("saves.jsonl");

    // One whole run first, to learn how long the saves take here.
    auto p = launch({"--script", saves, "--dump", dump});
    ASSERT_TRUE(pump_until([&] { return !dumps(dump).isEmpty(); }));
    QElapsedTimer clock;
    clock.start();
    const Finished whole = finish(*p);
    const int run_ms = static_cast<int>(clock.elapsed());
    ASSERT_EQ(whole.status, 0) << whole.err.toStdString();
    ASSERT_EQ(settings_bytes(), italian_file);

    std::mt19937 random(10);
    for (int kill = 0; kill < 8; ++kill) {
        QFile::remove(dump);
        p = launch({"--script", saves, "--dump", dump});
        ASSERT_TRUE(pump_until([&] { return !dumps(dump).isEmpty(); }));
        const int at_ms = std::uniform_int_distribution<int>(0, run_ms)(random);
        pump_until([&] { return p->state() == QProcess::NotRunning; }, at_ms);
        p->kill();
        finish(*p);
        const QByteArray left = settings_bytes();
        EXPECT_TRUE(left == italian_file || left == english_file)
            << "killed after " << at_ms << " ms: " << left.toStdString();
    }
}

// The report is kept before it is sent: a kill while the service has not
// answered loses nothing, and the next send that succeeds takes it along.
TEST_F(AppProcess, AReportSurvivesAKillAndGoesWithTheNextSuccessfulSend) {
    write_settings_file(italian_file);
    const QString outbox = dir.filePath("data/Proporzioni/proporzioni/outbox");
    const QString form = "tap impostazioni\ntap report\nkey Tab\nkey ";
    ReportService quiet(0);
    Finished r = run(
        {"--script", script(form + "primo\ntap invia\nkill\n"), "--report-endpoint", quiet.url()});
    ASSERT_TRUE(r.killed) << r.err.toStdString();
    const QStringList kept = QDir(outbox).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
    QFile description(outbox + "/" + kept[0] + "/description.txt");
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    EXPECT_EQ(description.readAll(), "primo");

    ReportService service(200);
    const QString dump = dir.filePath("report.jsonl");
    r = run({"--script", script(form + "secondo\ntap invia\nwait\ndump\n"), "--dump", dump,
             "--report-endpoint", service.url()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    ASSERT_EQ(service.bodies.size(), 2);
    EXPECT_TRUE(service.bodies[0].contains("primo"));
    EXPECT_TRUE(service.bodies[1].contains("secondo"));
    EXPECT_EQ(text(dumps(dump).value(0), "stato"), "✓");
    EXPECT_TRUE(QDir(outbox).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// A settings file the app may read but not write: it starts on what the
// file holds, and a save that fails is a warning, not the end of the app.
TEST_F(AppProcess, AReadOnlySettingsFileIsReadAndAFailedSaveIsOnlyAWarning) {
    write_settings_file("[General]\nlingua=English\n");
    QFile::setPermissions(settings_file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString dump = dir.filePath("dump.jsonl");
    const QString lines = script("dump\ntap acconsenti\ndump\n");
    QStringList env;
    if (geteuid() == 0) {
        // Root writes any file: the app runs as nobody, who owns its folders
        // and the read-only file.
        constexpr uid_t nobody = 65534;
        QDir().mkpath(dir.filePath("runtime"));
        for (const QString& path :
             {dir.path(), dir.filePath("config"), dir.filePath("config/Proporzioni"),
              settings_file(), dir.filePath("runtime"), lines}) {
            ASSERT_EQ(chown(path.toLocal8Bit().constData(), nobody, nobody), 0)
                << path.toStdString();
        }
        env = {"XDG_RUNTIME_DIR=" + dir.filePath("runtime"), "HOME=" + dir.path()};
        child_setup = [] {
            if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(99);
        };
    }
    const Finished r = run({"--script", lines, "--dump", dump}, env);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QList<QJsonObject> screens = dumps(dump);
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screen_of(screens[0]), "Consenso_annunci_personalizzati");
    EXPECT_EQ(screen_of(screens[1]), "Menu_Principale");
    EXPECT_EQ(text(screens[1], "risolutore_testo"), "Solver");
    EXPECT_TRUE(r.err.contains("the settings could not be saved")) << r.err.toStdString();
    EXPECT_EQ(settings_bytes(), "[General]\nlingua=English\n");
}

}  // namespace Orvanti::app::testing
