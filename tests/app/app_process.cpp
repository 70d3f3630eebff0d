/*
 * Starts the app as a child process in a controlled environment, waits for it while this process's
 * event loop runs, and turns its exit and output into a Finished. Scripts, dumps and settings are
 * files in the test's temporary folder, so children launched by one test share their settings.
 */
#include "tests/app/app_process.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QTest>

namespace Orvanti::app::testing {

std::unique_ptr<QProcess> AppProcess::launch(const QStringList& args, const QStringList& env) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Keeps the language of the machine running the tests from reaching the app; env is applied
    // afterwards and can set one again.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"}) e.remove(name);
    e.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    e.insert("XDG_DATA_HOME", dir.filePath("data"));
    for (const QString& kv : env) {
        // Splits at the first "=", so QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0 keeps
        // "linuxfb:fb=/nonexistent/fb0" as its value.
        const qsizetype eq = kv.indexOf('=');
        if (eq < 0) {
            e.remove(kv);
        } else {
            e.insert(kv.left(eq), kv.mid(eq + 1));
        }
    }
    p->setProcessEnvironment(e);
    if (child_setup) p->setChildProcessModifier(child_setup);
    p->start(PROPORZIONI_APP_BINARY, args);
    return p;
}

Finished AppProcess::finish(QProcess& p, int timeout_ms) {
    if (!pump_until([&] { return p.state() == QProcess::NotRunning; }, timeout_ms)) {
        p.kill();
        p.waitForFinished();
    }
    // A child that crashed by itself also counts as not normal, so it too gives status -1 and
    // killed set.
    const bool normal = p.exitStatus() == QProcess::NormalExit;
    return {normal ? p.exitCode() : -1, !normal, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

bool AppProcess::pump_until(const std::function<bool()>& done, int timeout_ms) {
    return QTest::qWaitFor(done, timeout_ms);
}

QString AppProcess::script(const QString& text) {
    QString path = dir.filePath(QString("script%1.txt").arg(++scripts_));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text.toUtf8());
    return path;
}

QList<QJsonObject> AppProcess::dumps(const QString& path) {
    QList<QJsonObject> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty()) out << QJsonDocument::fromJson(line).object();
    return out;
}

void AppProcess::write_settings_file(const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(settings_file()).path());
    QFile f(settings_file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray AppProcess::settings_bytes() const {
    QFile f(settings_file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace Orvanti::app::testing
