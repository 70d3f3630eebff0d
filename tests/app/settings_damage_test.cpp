// The app against a settings file that storage or a kill has damaged: it
// starts on the screen the first-start rules give for what could be read
// of the file, and the first save after that writes a sound file again.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <random>

#include "tests/app/app_fixture.hpp"

namespace Orvanti::app::testing {

namespace {

// A file as the app writes it; "ñ" is two bytes, so some cuts split it.
const QByteArray valid_file = "[General]\nconsenso=Acconsenti\nlingua=Español\n";

bool is_language(const QString& v) {
    return v == "Italiano" || v == "English" || v == "Español" || v == "Français";
}
bool is_consent(const QString& v) {
    return v == "Acconsenti" || v == "Nega";
}

// The screen the app must open on for the values QSettings reads from the
// file: no language, the language screen; a language but no consent, the
// consent screen; both, the main menu. Read from a copy: QSettings keeps
// what it parsed of a path for the next object on that path, which would
// spare the app its own reading of the file.
std::string screen_for(const QByteArray& bytes, const QString& copy) {
    {
        QFile f(copy);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return "(no copy)";
    }
    const QSettings s(copy, QSettings::IniFormat);
    if (!s.contains("lingua") || !is_language(s.value("lingua").toString()))
        return "Seleziona_lingua";
    if (!s.contains("consenso") || !is_consent(s.value("consenso").toString()))
        return "Consenso_annunci_personalizzati";
    return "Menu_Principale";
}

QByteArray garbage(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes;
    for (std::size_t i = 0; i < size; ++i) bytes.append(static_cast<char>(random() & 0xff));
    return bytes;
}

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class DamagedSettings : public AppTest {
  protected:
    // Starts on `bytes`, checks the first screen, then answers what the
    // app asks until the main menu: every save must reach the file.
    void start_on(const QByteArray& bytes, const std::string& what) {
        SCOPED_TRACE(what);
        stop(true);
        write_settings_file(bytes);
        const std::string expected = screen_for(bytes, config_dir + "-copy.ini");
        start({});
        ASSERT_EQ(screen(), expected);
        if (screen() == "Seleziona_lingua") {
            ASSERT_EQ(run({"tap fatto"}), 0);
        }
        if (screen() == "Consenso_annunci_personalizzati") {
            ASSERT_EQ(run({"tap nega"}), 0);
        }
        EXPECT_EQ(screen(), "Menu_Principale");
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        // A next start finds both answers and asks nothing.
        EXPECT_EQ(screen_for(read_all(settings_file()), config_dir + "-after.ini"),
                  "Menu_Principale")
            << read_all(settings_file()).toStdString();
    }
};

TEST_F(DamagedSettings, ATruncatedFileAtEveryLength) {
    for (qsizetype n = 0; n <= valid_file.size(); ++n) {
        start_on(valid_file.left(n), "cut at " + std::to_string(n));
        if (HasFailure()) return;
    }
}

TEST_F(DamagedSettings, GarbageQuotesAndWrongValues) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"garbage", garbage(512, 1)},
        {"garbage after a valid file", valid_file + garbage(256, 2)},
        {"a valid file after garbage", garbage(256, 3) + "\n" + valid_file},
        {"binary zeros", QByteArray(64, '\0')},
        {"unbalanced quote before lingua", "[General]\nconsenso=\"Acconsenti\nlingua=English\n"},
        {"unbalanced quote in lingua", "[General]\nlingua=\"English\nconsenso=Nega\n"},
        {"unbalanced quote at the end", "[General]\nconsenso=Nega\nlingua=\"English"},
        {"an open section header", "[Gene\nconsenso=Nega\nlingua=English\n"},
        {"lower-case language", "[General]\nconsenso=Nega\nlingua=english\n"},
        {"unknown language", "[General]\nconsenso=Nega\nlingua=Deutsch\n"},
        {"empty language", "[General]\nconsenso=Nega\nlingua=\n"},
        {"wrong consent", "[General]\nconsenso=Sì\nlingua=Français\n"},
        {"a list for a value", "[General]\nconsenso=Nega, Acconsenti\nlingua=Italiano\n"},
        {"a serialised value", "[General]\nconsenso=Nega\nlingua=@Variant(\\0\\0\\0\\x7f)\n"},
        {"keys in another section", "[Altro]\nconsenso=Nega\nlingua=English\n"},
    };
    for (const auto& [what, bytes] : cases) {
        start_on(bytes, what);
        if (HasFailure()) return;
    }
}

// Nothing can be written where a folder stands: the app still starts, asks,
// logs that each save failed, and goes on with the answers in memory.
TEST_F(DamagedSettings, AFolderWhereTheFileShouldBe) {
    stop(true);
    ASSERT_TRUE(QDir().mkpath(settings_file()));
    start({});
    ASSERT_EQ(screen(), "Seleziona_lingua");
    ASSERT_EQ(run({"tap english", "tap fatto"}), 0);
    ASSERT_EQ(screen(), "Consenso_annunci_personalizzati");
    ASSERT_EQ(run({"tap acconsenti"}), 0);
    EXPECT_EQ(screen(), "Menu_Principale");
    EXPECT_EQ(label("risolutore_testo"), "Solver");
    ASSERT_EQ(warnings.size(), 3u);  // the device language, English, the consent
    for (const std::string& w : warnings)
        EXPECT_NE(w.find("the settings could not be saved"), std::string::npos) << w;
    EXPECT_TRUE(QFileInfo(settings_file()).isDir());
}

// A save never writes into the settings file: it writes a new file beside
// it and renames that over it, so whoever holds the old file (a reader, or
// the next start after a kill) finds it whole, and nothing is left beside.
TEST_F(AppTest, ASaveReplacesTheSettingsFileAndNeverWritesIntoIt) {
    start({{"lingua", "Italiano"}, {"consenso", "Nega"}});
    QFile old_file(settings_file());
    ASSERT_TRUE(old_file.open(QIODevice::ReadOnly));
    const QByteArray old_bytes = old_file.readAll();
    ASSERT_EQ(old_bytes, "[General]\nconsenso=Nega\nlingua=Italiano\n");
    struct stat before {};
    ASSERT_EQ(stat(settings_file().toLocal8Bit().constData(), &before), 0);

    ASSERT_EQ(run({"tap impostazioni", "tap lingua", "tap english"}), 0);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(read_all(settings_file()), "[General]\nconsenso=Nega\nlingua=English\n");
    ASSERT_TRUE(old_file.seek(0));
    EXPECT_EQ(old_file.readAll(), old_bytes);
    struct stat after {};
    ASSERT_EQ(stat(settings_file().toLocal8Bit().constData(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(QDir(QFileInfo(settings_file()).path())
                  .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"proporzioni.ini"});
}

}  // namespace Orvanti::app::testing
