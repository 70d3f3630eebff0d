#include "tests/app/app_fixture.hpp"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include "app/automation/script_runner.hpp"
#include "core/navigation/screen_names.hpp"

namespace Orvanti::app::testing {

bool is_board(const std::string& screen) {
    namespace names = navigation::screen_names;
    return screen == names::Risolutore_proporzioni_classiche ||
           screen == names::Risolutore_proporzioni_continue ||
           screen == names::Verificatore_proporzioni;
}

AppTest::AppTest() : config_dir(dir.filePath("config")) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_dir);
    qputenv("XDG_CONFIG_HOME", config_dir.toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
}

AppTest::~AppTest() {
    frames.reset();
    session.reset();
}

void AppTest::stop(bool fresh_settings) {
    frames.reset();
    session.reset();
    warnings.clear();
    errors.clear();
    host_warnings.clear();
    if (fresh_settings) {
        static int folders = 0;
        config_dir = dir.filePath(QString("config%1").arg(++folders));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_dir);
        qputenv("XDG_CONFIG_HOME", config_dir.toUtf8());
    }
}

QString AppTest::settings_file() const {
    return config_dir + "/Proporzioni/proporzioni.ini";
}

void AppTest::write_settings_file(const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(settings_file()).path());
    QFile file(settings_file());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void AppTest::start(const std::map<std::string, std::string>& prefs, const AppOptions& options) {
    if (session) stop();
    // Without values to write, whatever a test put in the file's place stays
    // (opening a FIFO there would wait for a writer).
    if (!prefs.empty()) {
        // This block ends before the session is created: QSettings writes its pending changes when
        // destroyed, so the app finds them in the file. Keys that are not in prefs keep their
        // stored values.
        QSettings settings(settings_file(), QSettings::IniFormat);
        for (const auto& [key, value] : prefs)
            settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    }
    session = std::make_unique<AppSession>(options);
    ASSERT_TRUE(session->ok()) << session->error().toStdString();
    // Connected before session->start(), so lines logged while the app starts are caught. An error
    // goes into both lists, a warning into the first alone.
    QObject::connect(&session->platform(), &QtPlatform::logged, session.get(),
                     [this](LogLevel level, const std::string& line) {
                         if (level != LogLevel::Info) warnings.push_back(line);
                         if (level == LogLevel::Error) errors.push_back(line);
                     });
    QObject::connect(&session->platform(), &QtPlatform::hostWarned, session.get(),
                     [this](const std::string& line) { host_warnings.push_back(line); });
    frames = std::make_unique<FrameWatch>(*session);
    session->start();
    session->window().update();
    ASSERT_TRUE(wait_for([&] { return frames->presented() > 0; }));
}

bool AppTest::wait_for(const std::function<bool()>& done, int timeout_ms) {
    return QTest::qWaitFor(done, timeout_ms);
}

int AppTest::run(const QStringList& lines, const QString& dump) {
    ScriptRunner runner(*session, *frames, lines, dump);
    int status = -1;
    QEventLoop loop;
    QObject::connect(&runner, &ScriptRunner::finished, &loop, [&](int code) {
        status = code;
        loop.quit();
    });
    runner.start();
    // The runner may finish inside start(). The loop is not running then, so its quit() has no
    // effect, and entering exec() afterwards would wait for a signal that has already come.
    if (status < 0) loop.exec();
    return status;
}

std::string AppTest::screen() const {
    return session->platform().active_screen_name();
}

std::string AppTest::label(const std::string& name) const {
    const QmlScreen* shown = session->platform().current_screen();
    return shown ? shown->label_text(name) : std::string();
}

std::map<std::string, std::string> AppTest::stored_settings() const {
    QSettings settings(settings_file(), QSettings::IniFormat);
    std::map<std::string, std::string> out;
    for (const QString& key : settings.allKeys())
        out[key.toStdString()] = settings.value(key).toString().toStdString();
    return out;
}

}  // namespace Orvanti::app::testing
