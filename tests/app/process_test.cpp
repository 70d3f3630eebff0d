// The app as a process, as a tester or a build runs it: a first start on a
// French device, the store screenshot run, the self-test, and the command
// line refusing what it cannot do.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace {

struct Finished {
    int status = -1;
    QString out;
    QString err;
};

class AppProcess : public ::testing::Test {
  protected:
    Finished run(const QStringList& args, const QStringList& env = {}, int timeout_ms = 120000) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"}) e.remove(name);
        e.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        e.insert("XDG_DATA_HOME", dir.filePath("data"));
        for (const QString& kv : env) {
            const qsizetype eq = kv.indexOf('=');
            if (eq < 0) {
                e.remove(kv);
            } else {
                e.insert(kv.left(eq), kv.mid(eq + 1));
            }
        }
        p.setProcessEnvironment(e);
        p.start(PROPORZIONI_APP_BINARY, args);
        if (!p.waitForFinished(timeout_ms)) p.kill();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString script(const QString& text) {
        QString path = dir.filePath(QString("script%1.txt").arg(++scripts_));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
        return path;
    }
    QList<QJsonObject> dumps(const QString& path) {
        QList<QJsonObject> out;
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.isEmpty()) out << QJsonDocument::fromJson(line).object();
        return out;
    }
    static QString text(const QJsonObject& dump, const char* part) {
        return dump["parts"].toObject()[part].toObject()["text"].toString();
    }

    QTemporaryDir dir;
    int scripts_ = 0;
};

TEST_F(AppProcess, AFirstStartOnAFrenchDeviceAsksLanguageThenConsentThenNeverAgain) {
    const QString dump = dir.filePath("first.jsonl");
    const Finished first =
        run({"--script", script("dump\ntap fatto\ndump\ntap acconsenti\ndump\n"), "--dump", dump},
            {"LANG=fr_FR.UTF-8"});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const auto screens = dumps(dump);
    ASSERT_EQ(screens.size(), 3);
    EXPECT_EQ(screens[0]["screen"].toString(), "Seleziona_lingua");
    EXPECT_EQ(text(screens[0], "Titolo"), "Langue / Language");
    EXPECT_EQ(text(screens[0], "Seleziona_la_lingua"), "Langue sélectionnée: Français");
    EXPECT_EQ(screens[1]["screen"].toString(), "Consenso_annunci_personalizzati");
    EXPECT_EQ(screens[2]["screen"].toString(), "Menu_Principale");
    EXPECT_EQ(text(screens[2], "risolutore_testo"), "Solveur");

    QSettings stored(dir.filePath("config/Proporzioni/proporzioni.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value("lingua").toString(), "Français");
    EXPECT_EQ(stored.value("consenso").toString(), "Acconsenti");

    const Finished second =
        run({"--script", script("dump\n"), "--dump", dump}, {"LANG=fr_FR.UTF-8"});
    ASSERT_EQ(second.status, 0) << second.err.toStdString();
    EXPECT_EQ(dumps(dump)[0]["screen"].toString(), "Menu_Principale");
    // Consent was given in the first process: the second asks for personalised ads.
    EXPECT_TRUE(second.err.contains("banner request unit=")) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains("extras=none")) << second.err.toStdString();
}

// Twenty images of the label's pixel size, each of a screen that shows
// something, in four folders named by language and size.
TEST_F(AppProcess, TheStoreScreenshotRunWritesTwentyImagesOfItsSize) {
    const QString out = dir.filePath("shots");
    QDir().mkpath(out);
    const Finished r =
        run({"--store-screenshots", "Cell 720x1280", "--out", out}, {"LANG=it_IT.UTF-8"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    int images = 0;
    for (const char* prefix : {"Eng ", "Esp ", "Fra ", "Ita "}) {
        for (int n = 1; n <= 5; ++n) {
            const QString path = QString("%1/%2Cell 720x1280/%3.png").arg(out, prefix).arg(n);
            const QImage image(path);
            ASSERT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_EQ(image.size(), QSize(720, 1280)) << path.toStdString();
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 7)
                for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
            EXPECT_GT(colours.size(), 8) << path.toStdString() << " looks blank";
            ++images;
        }
    }
    EXPECT_EQ(images, 20);
    // The run sets the language without saving it: the device keeps its own.
    QSettings stored(dir.filePath("config/Proporzioni/proporzioni.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value("lingua").toString(), "Italiano");
}

TEST_F(AppProcess, TheSelfTestPassesItsFortyTwoCases) {
    const Finished r = run({"--selftest"});
    EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(r.out.count("Corretto"), 42);
    EXPECT_TRUE(r.out.contains("42 of 42 cases correct"));
}

// Each mistake on the command line is a usage error of one line, and no crash.
TEST_F(AppProcess, WrongOptionsAndScriptsAreUsageErrors) {
    const QString long_name = "tap " + QString(100000, 'a') + "\n";
    const QList<QStringList> cases = {
        {"--size", "0x0"},
        {"--size", "100000x844"},
        {"--size", "390"},
        {"--theme", "blue"},
        {"--store-screenshots", "Cell 9", "--out", dir.path()},
        {"--store-screenshots", "Cell 5.5", "--out", dir.filePath("no such folder")},
        {"--store-screenshots", "Cell 5.5"},
        {"--script", dir.filePath("no such script")},
        {"--script", script("tap\n")},
        {"--script", script("fly away\n")},
        {"--script", script(long_name)},
        {"--script", script("size 10x10\n")},
        {"--bogus"},
    };
    for (const QStringList& args : cases) {
        const Finished r = run(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').left(80).toStdString();
        EXPECT_EQ(r.err.trimmed().count('\n'), 0) << r.err.left(200).toStdString();
        EXPECT_LT(r.err.size(), 300);
    }
}

TEST_F(AppProcess, AScriptLineThatFailsStopsTheScriptAndSaysWhichLine) {
    const Finished r = run({"--script", script("tap risolutore\n# the menu has no such control\n"
                                               "tap calcola\ntap teoria\n")},
                           {"LANG=it_IT.UTF-8"});
    // The first start shows the language screen, where there is no solver control.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("script line 1: tap: no control risolutore")) << r.err.toStdString();
}

TEST_F(AppProcess, WithoutADisplayTheWindowSaysHowToRunIt) {
    const Finished r = run({}, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("xvfb-run")) << r.err.toStdString();
    EXPECT_EQ(r.err.trimmed().count('\n'), 0) << r.err.toStdString();
}

}  // namespace
