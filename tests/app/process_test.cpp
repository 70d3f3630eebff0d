// The app as a process, as a tester or a build runs it: a first start on a
// French device, the store screenshot run, the self-test, and the command
// line refusing what it cannot do.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QSettings>

#include "tests/app/app_process.hpp"

namespace Orvanti::app::testing {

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

// On the largest label the screens are laid out over the whole image: none
// leaves its lower half to the background.
TEST_F(AppProcess, TheTabletStoreScreenshotsUseTheirLowerHalf) {
    const QString out = dir.filePath("tablet");
    QDir().mkpath(out);
    const Finished r =
        run({"--store-screenshots", "Tablet 12.9", "--out", out}, {"LANG=en_US.UTF-8"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    for (const char* prefix : {"Eng ", "Ita "}) {
        for (int n = 1; n <= 5; ++n) {
            const QString path = QString("%1/%2Tablet 12.9/%3.png").arg(out, prefix).arg(n);
            const QImage image(path);
            ASSERT_FALSE(image.isNull()) << path.toStdString();
            const QRgb background = image.pixel(image.width() / 2, 2);
            int samples = 0;
            int drawn = 0;
            for (int y = image.height() / 2; y < image.height(); y += 4) {
                for (int x = 0; x < image.width(); x += 4, ++samples)
                    if (image.pixel(x, y) != background) ++drawn;
            }
            EXPECT_GT(drawn, samples / 100) << path.toStdString() << ": the lower half is empty";
        }
    }
}

// The self-test prints its developer log on stdout, every line once and
// in order, just as the terminal front end prints the same run, then the
// summary; the developer log does not reach stderr.
TEST_F(AppProcess, TheSelfTestPrintsItsLogOnceOnStdoutThenPassesItsFortyTwoCases) {
    const QStringList pattern = {"QT_MESSAGE_PATTERN=%{category}: %{message}"};
    const Finished r = run({"--selftest"}, pattern);
    EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
    QProcess cli;
    cli.start(PROPORZIONI_CLI_BINARY, {"selftest"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    const auto lines = [](const QString& text) {
        QStringList out = text.split('\n', Qt::SkipEmptyParts);
        // The time differs from run to run.
        for (QString& line : out)
            if (line.startsWith("Tempo impiegato = ")) line = "Tempo impiegato = (time)";
        return out;
    };
    QStringList expected = lines(QString::fromUtf8(cli.readAllStandardOutput()));
    ASSERT_EQ(expected.count("Corretto"), 42);
    expected << "42 of 42 cases correct";
    EXPECT_EQ(lines(r.out), expected);
    EXPECT_FALSE(r.err.contains("proporzioni.dev")) << r.err.toStdString();
}

// Each mistake on the command line is a usage error of one line, and no
// crash: sizes, store labels, output folders that are missing, unwritable
// (/proc takes no file, whoever asks) or files, and script lines.
// What a tester may tap, without reading the layouts: every screen's
// controls by name, a glyph's in words, and the interstitial's close.
TEST_F(AppProcess, TheControlsListNamesWhatAScriptCanTap) {
    const Finished r = run({"--controls"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    for (const char* line :
         {"Risolutore_proporzioni_classiche\n", "  slot_a ", "  tasto_radice ", "√  (Square root)",
          "x → a  (Put the x in a)", "  chiudi_annuncio ", "Pannello_sviluppatore\n"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(line))) << line;
}

TEST_F(AppProcess, WrongOptionsAndScriptsAreUsageErrors) {
    const QString ok = script("dump\n");
    const QString missing = dir.filePath("no such folder");
    const QString a_file = script("a file, not a folder\n");
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919 + 13) % 256));
    const QString garbage_script = dir.filePath("garbage.txt");
    {
        QFile f(garbage_script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    const QList<QStringList> cases = {
        {"--size", "0x0"},
        {"--size", "0x844"},
        {"--size", "100000x844"},
        {"--size", "99999999999999999999x844"},
        {"--size", "-390x844"},
        {"--size", "200x200"},
        {"--size", "319x480"},
        {"--size", "320x479"},
        {"--size", "479x320"},
        {"--size", "400x400"},
        {"--size", "390"},
        {"--size", ""},
        {"--size"},
        {"--theme", "blue"},
        {"--store-screenshots", "Cell 9", "--out", dir.path()},
        {"--store-screenshots", QString(100000, 'C'), "--out", dir.path()},
        {"--store-screenshots", "Cell 5.5", "--out", missing},
        {"--store-screenshots", "Cell 5.5", "--out", "/proc"},
        {"--store-screenshots", "Cell 5.5", "--out", a_file},
        {"--store-screenshots", "Cell 5.5"},
        {"--out", dir.path()},
        {"--script", dir.filePath("no such script")},
        {"--script", dir.path()},
        {"--script", ok, "--dump", missing + "/out.jsonl"},
        {"--script", ok, "--dump", "/proc/out.jsonl"},
        {"--script", ok, "--dump", dir.path()},
        {"--script", script("tap\n")},
        {"--script", script("fly away\n")},
        {"--script", script("tap " + QString(100000, 'a') + "\n")},
        {"--script", script(QString(100000, 'z') + "\n")},
        {"--script", script("tap uno due\n")},
        {"--script", script("size 10x10\n")},
        {"--script", script("size 200x200\n")},
        {"--script", script("size 0x0\n")},
        {"--script", script("theme blue\n")},
        {"--script", script("wait now\n")},
        {"--script", script("kill -9\n")},
        {"--script", script("shot\n")},
        {"--script", script("shot " + missing + "/a.png\n")},
        {"--script", script("shot /proc/a.png\n")},
        {"--script", script("wait\n\u0001\u001b[2J\r\n")},
        {"--script", garbage_script},
        {"--bogus"},
    };
    for (const QStringList& args : cases) {
        const Finished r = run(args);
        const std::string what = args.join(' ').left(80).toStdString();
        EXPECT_EQ(r.status, 2) << what;
        const QString message = r.err.trimmed();
        EXPECT_EQ(message.count('\n'), 0) << what << ": " << r.err.left(200).toStdString();
        EXPECT_LT(r.err.size(), 300) << what;
        for (const QChar c : message)
            EXPECT_NE(c.category(), QChar::Other_Control) << what << ": a control character";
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

}  // namespace Orvanti::app::testing
