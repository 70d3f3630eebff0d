#include "app/app_session.hpp"

#include <QGuiApplication>
#include <QPalette>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <utility>

#include "build_settings.hpp"

namespace Orvanti::app {

bool system_prefers_dark() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

namespace {

// Long enough for the first screen to be in place before any send.
constexpr std::chrono::seconds waiting_reports_after{2};

QUrl report_endpoint(const AppOptions& options) {
    const std::string& url =
        options.report_endpoint.empty() ? build_settings::report_endpoint : options.report_endpoint;
    return QUrl(QString::fromStdString(url));
}

}  // namespace

AppSession::AppSession(const AppOptions& options, QObject* parent)
    : QObject(parent), options_(options) {
    const bool dark =
        options.theme == Theme::Dark || (options.theme == Theme::System && system_prefers_dark());
    ads_ = std::make_unique<QtAdStandIn>();
    // The runs that drive the developer panel show it (the captures hide it).
    const bool panel = options.developer || options.store_screenshots || options.selftest;
    bridge_ = std::make_unique<QmlBridge>(ads_.get(), panel, dark);
    QmlBridge::install(bridge_.get());
    outbox_ = std::make_unique<ReportOutbox>(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/outbox",
        report_endpoint(options));

    engine_ = std::make_unique<QQmlApplicationEngine>();
    // The module's qmldir sits at qrc:/Proporzioni/ (Qt 6.4 does not look there itself).
    engine_->addImportPath(QStringLiteral("qrc:/"));
    engine_->load(QUrl(QStringLiteral("qrc:/Proporzioni/qml/Main.qml")));
    if (engine_->rootObjects().isEmpty()) {
        error_ = "the main window could not be loaded";
        return;
    }
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    auto* screen_area = window_ ? window_->findChild<QQuickItem*>("screenArea") : nullptr;
    auto* overlay_area = window_ ? window_->findChild<QQuickItem*>("overlayArea") : nullptr;
    if (screen_area == nullptr || overlay_area == nullptr) {
        error_ = "the main window has no screen area";
        return;
    }
    resize(options.width, options.height);
    const auto follow = [this] { ads_->set_window_size(window_->width(), window_->height()); };
    connect(window_, &QWindow::widthChanged, ads_.get(), follow);
    connect(window_, &QWindow::heightChanged, ads_.get(), follow);

    QtPlatform::Setup setup;
    setup.engine = engine_.get();
    setup.window = window_;
    setup.screen_area = screen_area;
    setup.overlay_area = overlay_area;
    setup.ads = ads_.get();
    setup.outbox = outbox_.get();
    platform_ = std::make_unique<QtPlatform>(setup);
    connect(platform_.get(), &QtPlatform::capturingChanged, bridge_.get(),
            &QmlBridge::set_capturing);
    connect(outbox_.get(), &ReportOutbox::warned, platform_.get(),
            [this](const QString& line) { platform_->host_warning(line.toStdString()); });
    // Once the interstitial is closed, the keyboard (and a screen reader)
    // goes back to where it was on the screen, or to where the screen that
    // opened under it starts: after the ad's items are gone, which hand
    // their focus back to the window as they go.
    connect(ads_.get(), &QtAdStandIn::changed, this, [this, covered = false]() mutable {
        const bool was_covered = std::exchange(covered, ads_->interstitial_shown());
        if (covered || !was_covered) return;
        QMetaObject::invokeMethod(
            platform_.get(), [platform = platform_.get()] { platform->focus_shown_screen(); },
            Qt::QueuedConnection);
    });
    bridge_->set_platform(platform_.get());
}

AppSession::~AppSession() {
    if (bridge_) bridge_->set_platform(nullptr);
    platform_.reset();  // the screens go while the engine is still there
    engine_.reset();
    QmlBridge::install(nullptr);
}

void AppSession::start() {
    if (bridge_->developer()) platform_->mount_developer_panel();
    platform_->start(options_.board);
    // Reports that an earlier run (or another instance) left waiting go
    // without waiting for a new one; the tool runs send nothing.
    if (!options_.selftest && !options_.store_screenshots)
        QTimer::singleShot(waiting_reports_after, outbox_.get(), &ReportOutbox::send_waiting);
}

void AppSession::finish_writes() {
    outbox_->finish_writes();
}

void AppSession::resize(int width, int height) {
    if (window_ == nullptr) return;
    window_->resize(width, height);
    ads_->set_window_size(width, height);
}

}  // namespace Orvanti::app
