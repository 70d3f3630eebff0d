#pragma once
// A fresh phone app per test, in this process, offscreen: its settings and
// data in a temporary folder, a session of its own (the records as a new
// process has them), and the app driven with the same script lines a
// tester would write.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_options.hpp"
#include "app/app_session.hpp"
#include "app/automation/frame_watch.hpp"
#include "core/session/session.hpp"

namespace Orvanti::app::testing {

// The three screens with a proportion board.
bool is_board(const std::string& screen);

class AppTest : public ::testing::Test {
  protected:
    AppTest();
    ~AppTest() override;

    // Writes the settings file the app will find, then starts the app.
    void start(const std::map<std::string, std::string>& prefs = {{"lingua", "Italiano"},
                                                                  {"consenso", "Nega"}},
               const AppOptions& options = {});
    // Ends the app as its process would end, so that the next start() is a
    // new process; with `fresh_settings`, that one finds a settings folder
    // of its own (QSettings keeps what it read of a file by its path).
    void stop(bool fresh_settings = false);
    // Runs script lines, their dumps into `dump` if given; the script's exit
    // status (0 when every line ran).
    int run(const QStringList& lines, const QString& dump = {});
    // Lets the event loop run until `done` holds or the time is up.
    bool wait_for(const std::function<bool()>& done, int timeout_ms = 5000);

    // The running app's session: the records its components keep.
    session::Session& records() { return session->platform().session(); }

    std::string screen() const;
    std::string label(const std::string& name) const;
    // The settings as the device stores them (read back from the file).
    std::map<std::string, std::string> stored_settings() const;
    QString settings_file() const;
    // Writes the settings file byte for byte (its folder made first).
    void write_settings_file(const QByteArray& bytes) const;

    QTemporaryDir dir;
    QString config_dir;
    std::unique_ptr<AppSession> session;
    // The session's frames and taps, as the script runner sees them.
    std::unique_ptr<FrameWatch> frames;
    // The developer log's warnings and errors since the app started, and
    // its errors alone (a handler that failed).
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    // The host's own warnings (settings it could not read or save, ...).
    std::vector<std::string> host_warnings;
};

}  // namespace Orvanti::app::testing
