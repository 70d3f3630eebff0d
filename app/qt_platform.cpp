#include "app/qt_platform.hpp"

#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QUrl>
#include <chrono>
#include <stdexcept>

#include "core/localisation/languages.hpp"
#include "core/navigation/screen_names.hpp"

Q_LOGGING_CATEGORY(lcDev, "proporzioni.dev")
Q_LOGGING_CATEGORY(lcHost, "proporzioni.host")

namespace Orvanti::app {

namespace {

QString qt_path(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

QUrl screen_file(const std::string& screen) {
    return QUrl(
        QStringLiteral("qrc:/Proporzioni/qml/screens/%1.qml").arg(QString::fromStdString(screen)));
}

}  // namespace

// The store is handed to the base before it is built; the base only keeps
// it until the first screen asks for a preference.
QtPlatform::QtPlatform(const Setup& setup) : HostBase(store_), setup_(setup), ads_(setup.ads) {
    // With the threaded render loop the signal comes from the render thread.
    connect(setup_.window, &QQuickWindow::frameSwapped, this, &QtPlatform::on_frame_swapped,
            Qt::QueuedConnection);
}

QtPlatform::~QtPlatform() {
    end_session();
}

// An idle scene presents no frame of its own: a waiting task asks for one.
void QtPlatform::want_frame() {
    if (setup_.window != nullptr) setup_.window->update();
}

void QtPlatform::start() {
    if (!store_.damage().empty())
        host_warning("the settings file " + store_.file_name().toStdString() + " " +
                     store_.damage() + ": the app starts on its defaults");
    open_first(navigation::screen_names::Menu_Principale);
}

QQmlComponent* QtPlatform::component_for(const std::string& screen) {
    const QString key = QString::fromStdString(screen);
    if (QQmlComponent* c = components_.value(key)) return c;
    auto* c = new QQmlComponent(setup_.engine, screen_file(screen),
                                QQmlComponent::PreferSynchronous, this);
    components_.insert(key, c);
    return c;
}

std::unique_ptr<screens::HostedScreen> QtPlatform::build(const screens::ScreenLayout& layout,
                                                         bool overlay) {
    QQmlComponent* component = component_for(layout.name);
    if (component->isError()) throw std::logic_error(component->errorString().toStdString());
    building_ = &layout;
    QObject* object = component->beginCreate(setup_.engine->rootContext());
    auto* root = qobject_cast<QQuickItem*>(object);
    if (root == nullptr) {
        building_ = nullptr;
        delete object;
        throw std::logic_error(layout.name + ": the screen file does not make an item");
    }
    // Parented before its bindings run, so it fills its area from the start.
    root->setParentItem(overlay ? setup_.overlay_area : setup_.screen_area);
    component->completeCreate();
    building_ = nullptr;
    return std::make_unique<QmlScreen>(layout, root, overlay, [this] { emit partChanged(); });
}

void QtPlatform::opened(const screens::ScreenLayout& layout) {
    // While the interstitial shows, the keyboard is its own: the screen
    // takes the keys once it has closed.
    const bool ad_shown = ads_ != nullptr && ads_->interstitial_shown();
    if (!ad_shown) focus_shown_screen();
    setup_.window->update();
    emit screenOpened(QString::fromStdString(layout.name));
}

void QtPlatform::focus_shown_screen() {
    QmlScreen* screen = current_screen();
    QQuickItem* root = screen != nullptr ? screen->root() : nullptr;
    if (root == nullptr) return;
    // Every screen file is a ScreenPage, which knows its first item.
    if (!QMetaObject::invokeMethod(root, "restoreFocus")) root->forceActiveFocus();
}

platform::Outcome QtPlatform::tap_from(QQuickItem* source, const QString& control,
                                       screens::Input input) {
    const QQuickItem* panel_root = panel() != nullptr ? panel()->root() : nullptr;
    bool from_panel = false;
    for (QQuickItem* it = source; it != nullptr && !from_panel; it = it->parentItem())
        from_panel = panel_root != nullptr && it == panel_root;
    emit tapped(control);
    const std::string name = control.toStdString();
    return from_panel ? tap_overlay(name) : tap(name, input);
}

void QtPlatform::on_frame_swapped() {
    run_frame();
    emit framePresented();
}

void QtPlatform::preferences_not_saved() {
    host_warning("the settings could not be saved to " + store_.file_name().toStdString() + ": " +
                 store_.save_error());
}

platform::DeviceLanguage QtPlatform::system_language() const {
    return localisation::device_language(QLocale::system().bcp47Name().toStdString());
}

void QtPlatform::open_url(const std::string& url) {
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    // Only web pages: the address comes from a build setting, and a browser
    // is the only program this may start.
    if (!u.isValid() || (u.scheme() != "https" && u.scheme() != "http")) {
        host_warning("not a web address: " + url);
        return;
    }
    if (!QDesktopServices::openUrl(u)) host_warning("no browser took " + url);
}

void QtPlatform::host_warning(const std::string& line) {
    qCWarning(lcHost).noquote() << QString::fromStdString(line);
    emit hostWarned(line);
}

void QtPlatform::log_info(const std::string& line) {
    if (dev_log_to_stderr) qCInfo(lcDev).noquote() << QString::fromStdString(line);
    emit logged(LogLevel::Info, line);
}

void QtPlatform::log_warning(const std::string& line) {
    if (dev_log_to_stderr) qCWarning(lcDev).noquote() << QString::fromStdString(line);
    emit logged(LogLevel::Warning, line);
}

void QtPlatform::log_error(const std::string& line) {
    if (dev_log_to_stderr) qCCritical(lcDev).noquote() << QString::fromStdString(line);
    emit logged(LogLevel::Error, line);
}

std::chrono::nanoseconds QtPlatform::now() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// The store images show the screen alone: the developer panel and the ad
// stand-ins are hidden for the grab.
QImage QtPlatform::grab_without_chrome() {
    emit capturingChanged(true);
    QImage image = setup_.window->grabWindow();
    emit capturingChanged(false);
    return image;
}

void QtPlatform::capture_screen(const std::filesystem::path& png) {
    const QImage image = grab_without_chrome();
    const bool written = !image.isNull() && image.save(qt_path(png), "PNG");
    if (!written) host_warning("cannot write the screenshot " + png.string());
    emit captured(written);
}

void QtPlatform::create_folder(const std::filesystem::path& folder) {
    if (!QDir().mkpath(qt_path(folder)))
        host_warning("cannot create the folder " + folder.string());
}

void QtPlatform::send_report(const std::string& description, std::function<void(bool sent)> done) {
    setup_.outbox->submit(QString::fromStdString(description), screen_before_report_,
                          std::move(done));
}

}  // namespace Orvanti::app
