#pragma once
// The app as a child process, as a tester or a build runs it: its settings
// and data in a temporary folder, the device language from the
// environment, scripts written on the fly and their dumps read back. While
// a child runs, this process's event loop keeps turning, so a service the
// test runs here (a report endpoint) answers it.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace Orvanti::app::testing {

struct Finished {
    int status = -1;  // the exit code, or -1 when the process did not exit by itself
    bool killed = false;
    QString out;
    QString err;
};

class AppProcess : public ::testing::Test {
  protected:
    // `env`: "NAME=value" sets, a bare "NAME" removes.
    std::unique_ptr<QProcess> launch(const QStringList& args, const QStringList& env = {});
    // Lets the event loop run until the child ends or the time is up (then kills it).
    static Finished finish(QProcess& p, int timeout_ms = 120000);
    Finished run(const QStringList& args, const QStringList& env = {}, int timeout_ms = 120000) {
        const auto p = launch(args, env);
        return finish(*p, timeout_ms);
    }
    // Lets the event loop run until `done` holds; false when the time ran out.
    static bool pump_until(const std::function<bool()>& done, int timeout_ms = 60000);

    QString script(const QString& text);
    static QList<QJsonObject> dumps(const QString& path);
    static QString text(const QJsonObject& dump, const char* part) {
        return dump["parts"].toObject()[part].toObject()["text"].toString();
    }
    QString settings_file() const { return dir.filePath("config/Proporzioni/proporzioni.ini"); }
    void write_settings_file(const QByteArray& bytes) const;
    QByteArray settings_bytes() const;

    QTemporaryDir dir;
    // Runs in the child before the app starts (to drop privileges).
    std::function<void()> child_setup;

  private:
    int scripts_ = 0;
};

}  // namespace Orvanti::app::testing
