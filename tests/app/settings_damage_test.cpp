// The app against a settings file that storage or a kill has damaged, or
// that something else stands in the place of: it starts on the screen the
// first-start rules give for what could be read of the file, and the first
// save after that writes a sound file again, never through what stood there.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

#include "app/settings_store.hpp"
#include "tests/app/app_fixture.hpp"
#include "tests/app/app_process.hpp"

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
        EXPECT_TRUE(host_warnings.empty()) << host_warnings.front();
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

// Nothing can be written where a folder stands: the app says once that it
// cannot read the settings, still starts, asks, logs that each save failed,
// and goes on with the answers in memory.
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
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // Not read, then the device language, English, the consent not saved.
    ASSERT_EQ(host_warnings.size(), 4u);
    EXPECT_NE(host_warnings[0].find("is not a regular file"), std::string::npos)
        << host_warnings[0];
    for (std::size_t i = 1; i < host_warnings.size(); ++i)
        EXPECT_NE(host_warnings[i].find("the settings could not be saved"), std::string::npos)
            << host_warnings[i];
    EXPECT_TRUE(QFileInfo(settings_file()).isDir());
}

namespace {

struct InPlace {
    const char* what;
    // Makes the entry at `path`; false when this machine cannot.
    std::function<bool(const QString& path, const QString& outside)> make;
    // The file a link points to, outside the configuration folder, and
    // what it holds (empty: it does not exist).
    QByteArray target_bytes;
};

bool link_to(const QString& path, const QString& target) {
    return symlink(target.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0;
}

}  // namespace

// A link, a FIFO or a device in the file's place is not read, is said once,
// and the first save replaces the entry itself: a link's target keeps its
// bytes, and nothing is written through a FIFO or a device.
TEST_F(DamagedSettings, SomethingElseInTheFilesPlaceIsNeitherReadNorWrittenThrough) {
    const InPlace cases[] = {
        {"a link to a file outside the config folder", link_to,
         "# a shell's own file\nexport PATH=/usr/bin\n"},
        {"a link to a sound settings file", link_to, valid_file},
        {"a dangling link", link_to, {}},
        {"a FIFO",
         [](const QString& path, const QString&) {
             return mkfifo(path.toLocal8Bit().constData(), 0600) == 0;
         },
         {}},
        {"a character device (the null device)",
         [](const QString& path, const QString&) {
             return mknod(path.toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         {}},
    };
    for (const InPlace& c : cases) {
        SCOPED_TRACE(c.what);
        stop(true);
        QDir().mkpath(QFileInfo(settings_file()).path());
        const QString outside = config_dir + "-outside/bashrc";
        QDir().mkpath(QFileInfo(outside).path());
        if (!c.target_bytes.isEmpty()) {
            QFile f(outside);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.target_bytes);
        }
        if (!c.make(settings_file(), outside)) {
            std::printf("skipped %s: cannot be made here (%s)\n", c.what, std::strerror(errno));
            continue;
        }
        start({});
        ASSERT_EQ(screen(), "Seleziona_lingua");
        ASSERT_EQ(host_warnings.size(), 1u);
        EXPECT_NE(host_warnings[0].find("the app starts on its defaults"), std::string::npos)
            << host_warnings[0];
        ASSERT_EQ(run({"tap fatto", "tap nega"}), 0);
        EXPECT_EQ(screen(), "Menu_Principale");
        EXPECT_EQ(host_warnings.size(), 1u) << host_warnings.back();
        EXPECT_TRUE(warnings.empty()) << warnings.front();

        struct stat st {};
        ASSERT_EQ(lstat(settings_file().toLocal8Bit().constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << "the entry was not replaced by a file";
        EXPECT_EQ(screen_for(read_all(settings_file()), config_dir + "-after.ini"),
                  "Menu_Principale");
        if (c.target_bytes.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(outside)) << "a save made the link's target";
        } else {
            EXPECT_EQ(read_all(outside), c.target_bytes) << "a save wrote the link's target";
        }
    }
}

// A file too big to be the app's own is not read at all; one of a sane
// size is read whatever it holds. Either way every save after is judged
// by the file it wrote (a read that met garbage does not make them all
// "failed"), and writes the app's own keys alone.
TEST_F(DamagedSettings, BigFilesAndRandomBytes) {
    QByteArray at_limit = valid_file;
    for (int i = 0; at_limit.size() < SettingsStore::max_file_size; ++i)
        at_limit += "unknown" + QByteArray::number(i) + "=value\n";
    at_limit.truncate(SettingsStore::max_file_size - 1);
    at_limit += '\n';
    const struct {
        const char* what;
        QByteArray bytes;
        bool too_big;
    } cases[] = {
        {"64 KiB: the app's keys and unknown ones", at_limit, false},
        {"one byte over 64 KiB", at_limit + "x", true},
        {"70 MB of keys", valid_file + QByteArray("k=v\n").repeated(70 * 1024 * 1024 / 4), true},
        {"random bytes, 60 KB", garbage(60000, 4), false},
        {"random bytes, 120 KB", garbage(120000, 5), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stop(true);
        write_settings_file(c.bytes);
        const std::string expected =
            c.too_big ? "Seleziona_lingua" : screen_for(c.bytes, config_dir + "-copy.ini");
        start({});
        ASSERT_EQ(screen(), expected);
        ASSERT_EQ(host_warnings.size(), c.too_big ? 1u : 0u);
        if (c.too_big) {
            EXPECT_NE(host_warnings[0].find("is larger than 64 KiB"), std::string::npos);
        }
        if (screen() == "Seleziona_lingua") {
            ASSERT_EQ(run({"tap fatto"}), 0);
        }
        if (screen() == "Consenso_annunci_personalizzati") {
            ASSERT_EQ(run({"tap nega"}), 0);
        }
        ASSERT_EQ(screen(), "Menu_Principale");
        ASSERT_EQ(run({"tap impostazioni", "tap lingua", "tap english", "tap fatto"}), 0);
        EXPECT_EQ(host_warnings.size(), c.too_big ? 1u : 0u) << host_warnings.back();
        const QString copy = config_dir + "-keys.ini";
        ASSERT_TRUE(QFile::copy(settings_file(), copy));
        const QSettings after(copy, QSettings::IniFormat);
        QStringList keys = after.allKeys();
        keys.sort();
        EXPECT_EQ(keys, QStringList({"consenso", "lingua"}));
        EXPECT_EQ(after.value("lingua").toString(), "English");
        EXPECT_LT(QFileInfo(settings_file()).size(), 100);
    }
}

// The app writes its values as QSettings would, so any reader of INI files
// reads them back as they were; a value that would break the file's lines
// is refused and the file is left as it was.
TEST(SettingsStoreFile, ValuesComeBackAsWrittenAndBrokenOnesAreRefused) {
    const QTemporaryDir dir;
    const std::string values[] = {
        "Español",   "Français",    "",       "a;b",           "a,b",
        "a=b",       " lead",       "trail ", "@Variant(\\0)", "@x",
        "quote\"in", "back\\slash", "#hash",  "[section]",     "ü ñ ç ✓",
    };
    int n = 0;
    for (const std::string& value : values) {
        const QString path = dir.filePath(QString("%1/proporzioni.ini").arg(++n));
        SettingsStore store(path);
        ASSERT_TRUE(store.write({{"lingua", value}})) << value << ": " << store.save_error();
        EXPECT_EQ(SettingsStore(path).read("lingua"), value);
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("lingua").toString().toStdString(),
                  value);
    }
    const QString path = dir.filePath("refused/proporzioni.ini");
    SettingsStore store(path);
    ASSERT_TRUE(store.write({{"lingua", "English"}}));
    const QByteArray before = read_all(path);
    for (const std::pair<std::string, std::string>& kv :
         {std::pair<std::string, std::string>{"lingua", "line\nbreak"},
          {"lingua", std::string("nul\0", 4)},
          {"lingua", "bell\a"},
          {"lingua", "del\x7f"},
          {"key with space", "x"},
          {"lingua\nconsenso", "Nega"},
          {"", "x"}}) {
        EXPECT_FALSE(store.write({kv})) << kv.first << "=" << kv.second;
        EXPECT_EQ(read_all(path), before);
    }
    EXPECT_EQ(store.read("lingua"), "English");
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

// A FIFO in the file's place once held every start for ever, the self-test
// too: each run finishes, and says once why the settings were not read.
TEST_F(AppProcess, AFifoInTheSettingsFilesPlaceHoldsNoRun) {
    QDir().mkpath(QFileInfo(settings_file()).path());
    const QString dump = dir.filePath("fifo.jsonl");
    const QList<QStringList> runs = {
        {"--selftest"},
        {"--script", script("dump\n"), "--dump", dump},
    };
    for (const QStringList& args : runs) {
        // The first save of each run replaces the FIFO with a file.
        QFile::remove(settings_file());
        ASSERT_EQ(mkfifo(settings_file().toLocal8Bit().constData(), 0600), 0);
        const Finished r = run(args, {}, 60000);
        const std::string what = args.first().toStdString();
        EXPECT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
        EXPECT_EQ(r.err.count("is not a regular file: the app starts on its defaults"), 1)
            << what << ": " << r.err.toStdString();
    }
    const QList<QJsonObject> screens = dumps(dump);
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screens[0]["screen"].toString(), "Seleziona_lingua");
}

}  // namespace Orvanti::app::testing
