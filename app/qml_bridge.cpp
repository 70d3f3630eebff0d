#include "app/qml_bridge.hpp"

#include <QQuickWindow>
#include <QVariantMap>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/qt_ad_stand_in.hpp"
#include "app/qt_platform.hpp"
#include "app/screen_state_scope.hpp"
#include "core/history/cronologia.hpp"

namespace Orvanti::app {

// An item of no size in the window that tells QML of a changed state while
// the window lays its items out for the next frame: whatever changed the
// screen (a tap, a report's answer, a deferred task, a test driving the
// navigator itself), the frame shows the state that goes with it.
class StateFlusher final : public QQuickItem {
  public:
    StateFlusher(std::function<void()> flush, QQuickItem* parent)
        : QQuickItem(parent), flush_(std::move(flush)) {}

  protected:
    void updatePolish() override { flush_(); }

  private:
    std::function<void()> flush_;
};

namespace {
QmlBridge* installed = nullptr;

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

QmlBridge::QmlBridge(QtAdStandIn* ads, bool developer, bool dark, QObject* parent)
    : QObject(parent), ads_(ads), developer_(developer), dark_(dark) {
    if (ads_) connect(ads_, &QtAdStandIn::changed, this, &QmlBridge::adsChanged);
}

void QmlBridge::install(QmlBridge* bridge) {
    installed = bridge;
}

QmlBridge* QmlBridge::create(QQmlEngine* engine, QJSEngine*) {
    // The session owns the bridge; the engine must never delete it.
    QJSEngine::setObjectOwnership(installed, QJSEngine::CppOwnership);
    installed->engine_ = engine;
    return installed;
}

void QmlBridge::set_platform(QtPlatform* platform) {
    if (platform_ != nullptr) disconnect(platform_, nullptr, this, nullptr);
    delete flusher_;
    delete window_state_;
    platform_ = platform;
    if (platform_ != nullptr) {
        connect(platform_, &QtPlatform::partChanged, this, &QmlBridge::mark_changed);
        connect(platform_, &QtPlatform::preferenceSet, this, &QmlBridge::mark_changed);
        // A screen that opens is drawn from its state before it takes the
        // focus, which follows the state (a slot that holds the x takes
        // none), whether a tap opened it or not (the first screen, a
        // deferred task's).
        connect(platform_, &QtPlatform::screenShowing, this, [this] {
            stale_ = true;
            flush();
        });
        if (QQuickWindow* window = platform_->window()) {
            flusher_ = new StateFlusher([this] { flush(); }, window->contentItem());
            window_state_ = new ScreenStateHolder(window->contentItem());
        }
    }
    mark_changed();
}

void QmlBridge::mark_changed() {
    stale_ = true;
    if (tapping_ == 0 && flusher_) flusher_->polish();
}

void QmlBridge::refresh() {
    if (!stale_) return;
    stale_ = false;
    state_ = platform_ != nullptr ? platform_->screen_state() : screens::ScreenState{};
    text::json::Value json = state_.to_json();
    if (made_ && json == made_->json()) return;
    made_ = std::make_shared<const MadeState>(std::move(json));
    unheard_ = true;
}

void QmlBridge::flush() {
    refresh();
    // A screen built anew shows the state the one before it showed (the
    // history's, opened again) and still has to hear of it.
    tell_shown();
    if (!unheard_) return;
    unheard_ = false;
    emit screenStateChanged();
}

void QmlBridge::tell_shown() {
    if (platform_ == nullptr || !made_) return;
    for (const QmlScreen* screen : {platform_->current_screen(), platform_->panel()})
        if (screen != nullptr)
            if (ScreenStateHolder* holder = ScreenStateHolder::of(screen->root()))
                holder->set(made_);
    if (window_state_) window_state_->set(made_);
}

const screens::ScreenState& QmlBridge::screen_state() {
    refresh();
    return state_;
}

QJSValue QmlBridge::screen_state_js() {
    refresh();
    return made_ ? made_->value(engine_) : QJSValue();
}

void QmlBridge::tap(QQuickItem* source, const QString& control, bool typed) {
    if (platform_ == nullptr) return;
    ++tapping_;
    platform_->tap_from(source, control, typed ? screens::Input::Typed : screens::Input::Pressed);
    --tapping_;
    // The frame after the tap shows its state, and a screen reader hears
    // what the tap changed before anything else happens.
    flush();
}

void QmlBridge::closeInterstitial() {
    if (ads_) ads_->close_interstitial();
    emit interstitialClosed();
}

QVariantList QmlBridge::controls(const QString& group) const {
    const screens::ScreenLayout* layout = platform_ != nullptr ? platform_->building() : nullptr;
    QVariantList out;
    if (layout == nullptr) {
        // A model asked for outside a screen's creation would stay empty.
        if (platform_ != nullptr)
            platform_->log_error("the controls of " + group.toStdString() +
                                 " were asked for outside a screen");
        return out;
    }
    const std::string name = group.toStdString();
    for (const screens::ControlDecl& c : layout->controls) {
        if (c.parent != name) continue;
        out.append(QVariantMap{{"control", QString::fromStdString(c.name)},
                               {"caption", QString::fromStdString(c.caption)}});
    }
    if (out.isEmpty()) platform_->log_error(layout->name + " has no controls in " + name);
    return out;
}

QVariantList QmlBridge::historyRows() const {
    using history::Cronologia;
    QVariantList out;
    if (platform_ == nullptr) return out;
    const std::size_t held = platform_->session().history.entries().size();
    for (std::size_t i = 1; i <= held; ++i) {
        out.append(QVariantMap{{"group", qt(Cronologia::row_name(i))},
                               {"control", qt(Cronologia::control_name(i))},
                               {"caption", qt(Cronologia::proportion_name(i))},
                               {"result", qt(Cronologia::result_name(i))}});
    }
    return out;
}

// Items reach a screen as visual children, and some (a Flickable's content,
// a Repeater's delegates) only through QObject children: both are looked at.
QQuickItem* QmlBridge::named(QQuickItem* root, const QString& name) const {
    if (root == nullptr || name.isEmpty()) return nullptr;
    std::set<QQuickItem*> seen;
    std::vector<QQuickItem*> todo{root};
    for (std::size_t i = 0; i < todo.size(); ++i) {
        QQuickItem* it = todo[i];
        if (!seen.insert(it).second) continue;
        if (it->objectName() == name) return it;
        for (QQuickItem* child : it->childItems()) todo.push_back(child);
        for (QObject* child : it->children())
            if (auto* quick = qobject_cast<QQuickItem*>(child)) todo.push_back(quick);
    }
    return nullptr;
}

void QmlBridge::later(const QJSValue& function) {
    // The call is queued with the bridge as its context, so it runs from the event loop and is
    // dropped if the bridge is destroyed first. The function is captured by value, because the
    // caller's reference is gone by then.
    QMetaObject::invokeMethod(
        this, [function]() mutable { function.call(); }, Qt::QueuedConnection);
}

void QmlBridge::set_dark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    emit darkChanged();
}

void QmlBridge::set_capturing(bool capturing) {
    if (capturing == capturing_) return;
    capturing_ = capturing;
    emit capturingChanged();
}

bool QmlBridge::banner_shown() const {
    return ads_ && ads_->banner_shown();
}

int QmlBridge::banner_height() const {
    return ads_ ? ads_->banner_height() : 0;
}

bool QmlBridge::interstitial_shown() const {
    return ads_ && ads_->interstitial_shown();
}

}  // namespace Orvanti::app
