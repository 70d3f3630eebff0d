#pragma once
// One running app: the QML engine and its window, the platform on them, the
// ad and report stand-ins, and the bridge the QML talks to. The phone
// app's main() and the UI tests both start the app through it.
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

#include "app/app_options.hpp"
#include "app/qml_bridge.hpp"
#include "app/qt_ad_stand_in.hpp"
#include "app/qt_platform.hpp"
#include "app/report_outbox.hpp"

namespace Orvanti::app {

class AppSession final : public QObject {
    Q_OBJECT

  public:
    explicit AppSession(const AppOptions& options, QObject* parent = nullptr);
    ~AppSession() override;

    bool ok() const { return platform_ != nullptr; }
    const QString& error() const { return error_; }

    // Opens the first screen (and the developer panel when asked for).
    void start();
    // Waits for what the session still has to write (a report being kept):
    // after it, the process may end without destroying the session, and
    // nothing the student did is lost.
    void finish_writes();
    // Resizes the window to a logical size.
    void resize(int width, int height);

    QQuickWindow& window() { return *window_; }
    QtPlatform& platform() { return *platform_; }
    QmlBridge& bridge() { return *bridge_; }
    QtAdStandIn& ads() { return *ads_; }
    ReportOutbox& outbox() { return *outbox_; }
    const AppOptions& options() const { return options_; }

  private:
    AppOptions options_;
    QString error_;
    std::unique_ptr<QtAdStandIn> ads_;
    std::unique_ptr<QmlBridge> bridge_;
    std::unique_ptr<ReportOutbox> outbox_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<QtPlatform> platform_;
};

// The palette the system asks for (a dark window colour reads as dark).
bool system_prefers_dark();

}  // namespace Orvanti::app
