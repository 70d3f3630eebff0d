#include "app/qt_platform.hpp"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QUrl>
#include <chrono>
#include <stdexcept>

#include "app/math_view.hpp"
#include "app/screen_state_scope.hpp"
#include "core/localisation/languages.hpp"
#include "core/navigation/screen_names.hpp"

// Two categories, so that Qt's logging rules can filter the developer log apart from the host's
// own warnings.
Q_LOGGING_CATEGORY(lcDev, "proporzioni.dev")
Q_LOGGING_CATEGORY(lcHost, "proporzioni.host")

namespace Orvanti::app {

namespace {

QString qt_path(const std::filesystem::path& path) {
    // Going through UTF-16 keeps characters that the narrow path encoding of some systems cannot
    // hold.
    return QString::fromStdU16String(path.u16string());
}

QUrl screen_file(const std::string& screen) {
    // The screen's name is also its file name, so a layout and its QML file have to be renamed
    // together.
    return QUrl(
        QStringLiteral("qrc:/Proporzioni/qml/screens/%1.qml").arg(QString::fromStdString(screen)));
}

// Building ahead begins this long after the first frame, when a run that
// ends at its first frame has ended; and in a pause of the student's this
// long, when no frame comes to start the next screen.
constexpr int ahead_start_ms = 50;
constexpr int quiet_ms = 20;

bool is_input(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Wheel:
        case QEvent::Resize:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The store is handed to the base before it is built; the base only keeps
// it until the first screen asks for a preference.
QtPlatform::QtPlatform(const Setup& setup)
    : HostBase(store_, history_store_),
      setup_(setup),
      history_store_({}, [this](const std::string& line) { host_warning(line); }),
      ads_(setup.ads) {
    // With the threaded render loop the signal comes from the render thread.
    connect(setup_.window, &QQuickWindow::frameSwapped, this, &QtPlatform::on_frame_swapped,
            Qt::QueuedConnection);
    connect(
        setup_.window, &QQuickWindow::afterSynchronizing, this, [this] { ++synced_; },
        Qt::DirectConnection);
    connect(
        setup_.window, &QQuickWindow::frameSwapped, this,
        [this] { shown_sync_.store(synced_.load()); }, Qt::DirectConnection);
    ahead_start_.setSingleShot(true);
    ahead_start_.setInterval(ahead_start_ms);
    connect(&ahead_start_, &QTimer::timeout, this, [this] {
        ahead_started_ = true;
        build_ahead();
    });
    quiet_.setSingleShot(true);
    quiet_.setInterval(quiet_ms);
    connect(&quiet_, &QTimer::timeout, this, &QtPlatform::build_ahead);
    setup_.window->installEventFilter(this);
}

QtPlatform::~QtPlatform() {
    end_session();
    // The kept screens go now, while the engine they were built by is there.
    kept_.clear();
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    if (is_input(event->type())) busy();
    return QObject::eventFilter(watched, event);
}

void QtPlatform::busy() {
    owed_sync_ = synced_.load() + 1;
    if (quiet_.isActive()) quiet_.start();
}

// An idle scene presents no frame of its own: a waiting task asks for one.
void QtPlatform::want_frame() {
    if (setup_.window != nullptr) setup_.window->update();
}

void QtPlatform::start(std::optional<entry::WrittenBoard> board) {
    if (!store_.damage().empty())
        host_warning("the settings file " + store_.file_name().toStdString() + " " +
                     store_.damage() + ": the app starts on its defaults");
    // Read at start, so that a file that is no history is said at once.
    session().history.load();
    open_first(navigation::screen_names::Menu_Principale, std::move(board));
}

QQmlComponent* QtPlatform::component_for(const std::string& screen) {
    const QString key = QString::fromStdString(screen);
    if (QQmlComponent* c = components_.value(key)) return c;
    // Synchronous loading means build finds the component ready or in error, with no loading state
    // to wait for. The component is a child of this object, which deletes it.
    auto* c = new QQmlComponent(setup_.engine, screen_file(screen),
                                QQmlComponent::PreferSynchronous, this);
    // A component that failed to load is kept as well, so later builds of that screen throw the
    // same error without loading it again.
    components_.insert(key, c);
    return c;
}

ScreenItems& QtPlatform::create(const screens::ScreenLayout& layout, bool overlay, bool hidden) {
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
    // Parented before its bindings run, so it fills its area from the start,
    // and shown while it is built, as a screen built for its visit is (its
    // layouts place what shows then); one built ahead is hidden at once,
    // before anything can draw it.
    root->setParentItem(overlay ? setup_.overlay_area : setup_.screen_area);
    // Its items read the state through it: only the shown screen's hear of
    // a change.
    new ScreenStateHolder(root);
    component->completeCreate();
    if (hidden) root->setVisible(false);
    building_ = nullptr;
    auto& kept = kept_[layout.name];
    kept = std::make_unique<ScreenItems>(layout, root);
    return *kept;
}

std::unique_ptr<screens::HostedScreen> QtPlatform::build(const screens::ScreenLayout& layout,
                                                         bool overlay) {
    const auto it = kept_.find(layout.name);
    if (it == kept_.end() || it->second == nullptr || it->second->root() == nullptr)
        return std::make_unique<QmlScreen>(layout, create(layout, overlay, false), overlay,
                                           [this] { emit partChanged(); });
    // Built before (ahead, or for an earlier visit): as fresh, then shown.
    ScreenItems& items = *it->second;
    items.reset_as_fresh();
    items.show();
    return std::make_unique<QmlScreen>(layout, items, overlay, [this] { emit partChanged(); });
}

void QtPlatform::dispose(std::unique_ptr<screens::HostedScreen> screen) {
    ScreenItems& items = static_cast<QmlScreen&>(*screen).items();
    const std::string name = screen->name();
    screen.reset();
    items.hide();
    if (items.reusable()) return;
    // Built for each visit: deleted once the running event is done with it
    // (the tap that left may be a button's of its own).
    // It stays known as such, so it is never built ahead again.
    if (QQuickItem* root = items.release()) root->deleteLater();
    kept_[name] = nullptr;
}

void QtPlatform::opened(const screens::ScreenLayout& layout) {
    if (QmlScreen* screen = current_screen()) screen->draw_labels();
    // While the interstitial shows, the keyboard is its own: the screen
    // takes the keys once it has closed.
    const bool ad_shown = ads_ != nullptr && ads_->interstitial_shown();
    // Its items draw its state before it takes the focus: whether a slot
    // takes the focus is the state's.
    emit screenShowing();
    if (!ad_shown) focus_shown_screen();
    setup_.window->update();
    busy();
    emit screenOpened(QString::fromStdString(layout.name));
}

// Not while a screen reader listens: Qt tells it what each item offers as
// the item is created, and an item created hidden offers no place on the
// screen, which the reader would keep; it meets each screen built at its
// first visit, as shown.
bool QtPlatform::building_ahead() const {
    if (!build_ahead_ || !presented_ || QAccessible::isActive()) return false;
    for (const std::string_view name : navigation::screen_names::all)
        if (kept_.find(name) == kept_.end() && navigator().layout_named(name) != nullptr)
            return true;
    return false;
}

// One screen at a time, never while a frame is owed: the frame the student
// waits for is drawn first, and the frame a build may ask for (its items are
// hidden) shows nothing new.
void QtPlatform::build_ahead() {
    if (!ahead_started_ || !building_ahead() || frame_owed()) return;
    for (const std::string_view name : navigation::screen_names::all) {
        if (kept_.find(name) != kept_.end()) continue;
        const screens::ScreenLayout* layout = navigator().layout_named(name);
        if (layout == nullptr) continue;
        try {
            // A screen built for each visit is not kept: seen once here, it is
            // remembered as such and built at its visits.
            ScreenItems& items = create(*layout, false, true);
            // Drawn now from its layout's state (its texts in the stored
            // language, its controls' words, its figures), so its first
            // visit redraws only what that visit changed.
            if (ScreenStateHolder* holder = ScreenStateHolder::of(items.root()))
                holder->set(std::make_shared<const MadeState>(
                    screens::layout_state(*layout, session(), *this).to_json()));
            prepare_maths(items.root());
            if (!items.reusable()) kept_[layout->name] = nullptr;
        } catch (const std::exception& e) {
            // Kept as a failure: the load of that screen reports it.
            host_warning("cannot build " + layout->name + " ahead: " + e.what());
            kept_.emplace(layout->name, nullptr);
        }
        // The JavaScript heap collected once, in this quiet moment, after
        // building: what is left to collect later is the little a visit
        // makes, not the builds'.
        if (!building_ahead()) setup_.engine->collectGarbage();
        quiet_.start();
        return;
    }
}

// Each size and pair of fonts the screen's maths is drawn in, once a run.
void QtPlatform::prepare_maths(QQuickItem* root) {
    if (root == nullptr) return;
    std::vector<QQuickItem*> todo{root};
    while (!todo.empty()) {
        QQuickItem* it = todo.back();
        todo.pop_back();
        if (const auto* view = qobject_cast<const MathView*>(it)) {
            const auto key = std::make_tuple(view->pixel_size(), view->font_family().toStdString(),
                                             view->text_family().toStdString());
            if (maths_prepared_.insert(key).second) view->prepare();
        }
        for (QQuickItem* child : it->childItems()) todo.push_back(child);
    }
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
    const QQuickItem* screen_root =
        current_screen() != nullptr ? current_screen()->root() : nullptr;
    bool from_panel = false;
    bool from_screen = false;
    for (QQuickItem* it = source; it != nullptr && !from_panel && !from_screen;
         it = it->parentItem()) {
        from_panel = panel_root != nullptr && it == panel_root;
        from_screen = screen_root != nullptr && it == screen_root;
    }
    // A control of a screen that is not shown (kept hidden for a later
    // visit) is out of reach, even to a screen reader that held on to it.
    const std::string name = control.toStdString();
    if (!from_panel && !from_screen) return {platform::Failure::Hidden, name + " is not shown"};
    busy();
    emit tapped(control);
    return from_panel ? tap_overlay(name) : tap(name, input);
}

void QtPlatform::on_frame_swapped() {
    run_frame();
    // Screens are built ahead once the first screen is on display, never
    // before: the start waits for nothing of them.
    if (!presented_) {
        presented_ = true;
        if (building_ahead()) ahead_start_.start();
    } else if (ahead_started_ && building_ahead()) {
        QMetaObject::invokeMethod(this, &QtPlatform::build_ahead, Qt::QueuedConnection);
    }
    if (quiet_.isActive()) quiet_.start();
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
    // Strict parsing leaves a malformed address invalid instead of mending it, so the check below
    // refuses it.
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    // Only web pages: the address comes from a build setting, and a browser
    // is the only program this may start.
    if (!u.isValid() || (u.scheme() != "https" && u.scheme() != "http")) {
        host_warning("not a web address: " + url);
        return;
    }
    if (!QDesktopServices::openUrl(u)) host_warning("no browser took " + url);
}

// The clipboard offers the answer three ways: plain text for anything,
// MathML for office suites and browsers, LaTeX for notes typeset with it.
bool QtPlatform::deliver_share(const platform::SharedAnswer& answer) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        host_warning("no clipboard to copy the answer to");
        return false;
    }
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(answer.text));
    data->setData(QStringLiteral("application/mathml+xml"),
                  QByteArray::fromStdString(answer.mathml));
    data->setData(QStringLiteral("text/x-latex"), QByteArray::fromStdString(answer.latex));
    clipboard->setMimeData(data);  // the clipboard takes the data
    return true;
}

void QtPlatform::host_warning(const std::string& line) {
    qCWarning(lcHost).noquote() << QString::fromStdString(line);
    emit hostWarned(line);
}

void QtPlatform::log_info(const std::string& line) {
    // Only the copy to the logging category is optional; the signal goes out either way, so
    // listeners get each line. The same holds for warnings and errors.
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
    // The steady clock does not jump when the system time is changed, but its zero point is
    // arbitrary, so only differences between two readings mean anything.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// The store images show the screen alone: the developer panel and the ad
// stand-ins are hidden for the grab.
QImage QtPlatform::grab_without_chrome() {
    emit capturingChanged(true);
    // The grab renders the window during this call, so whatever has to be hidden must be hidden by
    // the time the signal above returns. A handler connected through a queue would come too late.
    QImage image = setup_.window->grabWindow();
    emit capturingChanged(false);
    return image;
}

void QtPlatform::capture_screen(const std::filesystem::path& png) {
    const QImage image = grab_without_chrome();
    // A failed grab gives a null image, which is reported like a failed write; captured is sent in
    // both cases, so a waiting listener gets its answer.
    const bool written = !image.isNull() && image.save(qt_path(png), "PNG");
    if (!written) host_warning("cannot write the screenshot " + png.string());
    emit captured(written);
}

void QtPlatform::create_folder(const std::filesystem::path& folder) {
    // mkpath also makes missing parent folders, and succeeds when the folder already exists.
    if (!QDir().mkpath(qt_path(folder)))
        host_warning("cannot create the folder " + folder.string());
}

void QtPlatform::send_report(const std::string& description, std::function<void(bool sent)> done) {
    // Sends the image that replacing kept, which is null if none has been taken.
    setup_.outbox->submit(QString::fromStdString(description), screen_before_report_,
                          std::move(done));
}

}  // namespace Orvanti::app
