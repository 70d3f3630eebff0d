#pragma once
// The bridge between the QML and the app: the one entry point a tapped
// control calls (by its control name; QML never runs a component operation
// itself), the controls of a layout group as a model for a Repeater, the
// theme, the developer panel switch, the ad stand-ins' state, and the shown
// screen's state from the core (screenState), which is all QML draws beyond
// the labels' texts: the maths and its words, the slots, the verdict, the
// view, the language, the keys, the focus and what a reader hears. The web
// binding hands the page the same state under the same names.
#include <QtQml/qqmlregistration.h>

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <memory>

#include "core/screens/screen_state.hpp"
#include "core/text/json.hpp"

namespace Orvanti::app {

class QtAdStandIn;
class QtPlatform;
class MadeState;
class ScreenStateHolder;
class StateFlusher;

class QmlBridge final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark WRITE set_dark NOTIFY darkChanged)
    Q_PROPERTY(bool developer READ developer CONSTANT)
    Q_PROPERTY(bool capturing READ capturing NOTIFY capturingChanged)
    Q_PROPERTY(bool bannerShown READ banner_shown NOTIFY adsChanged)
    Q_PROPERTY(int bannerHeight READ banner_height NOTIFY adsChanged)
    Q_PROPERTY(bool interstitialShown READ interstitial_shown NOTIFY adsChanged)
    // The shown screen's state (core/screens/screen_state.hpp) as one
    // object, made again only when the screen or one of its parts changed.
    Q_PROPERTY(QJSValue screenState READ screen_state_js NOTIFY screenStateChanged)

  public:
    QmlBridge(QtAdStandIn* ads, bool developer, bool dark, QObject* parent = nullptr);

    // The instance the QML engine hands out; set before any QML loads.
    static void install(QmlBridge* bridge);
    static QmlBridge* create(QQmlEngine* engine, QJSEngine* js);

    void set_platform(QtPlatform* platform);

    // A control was tapped (`typed`: its key typed on a keyboard, which a
    // screen reader echoes itself): `source` is its item, `control` its
    // layout name.
    Q_INVOKABLE void tap(QQuickItem* source, const QString& control, bool typed = false);
    Q_INVOKABLE void closeInterstitial();
    // The controls of the element group `group` on the screen being built,
    // in layout order, each as {control, caption}: what a Repeater of that
    // group makes, so the list is written once, in the layout.
    Q_INVOKABLE QVariantList controls(const QString& group) const;

    // The rows of the history screen that its entries fill, newest first,
    // each as {group, control, caption, result}: the layout's names of the
    // row, its control and its two labels. Only these are made: a row the
    // history does not hold has nothing to show while the screen is up.
    Q_INVOKABLE QVariantList historyRows() const;
    // The item under `root` whose objectName is `name` (a part of the
    // state: the one to focus), or null.
    Q_INVOKABLE QQuickItem* named(QQuickItem* root, const QString& name) const;
    // Calls `function` once the running handler, and whatever it set off,
    // has returned: Qt.callLater, which qmllint cannot tell from a property.
    Q_INVOKABLE void later(const QJSValue& function);

    // The state QML draws, as the core made it.
    const screens::ScreenState& screen_state();
    QJSValue screen_state_js();

    bool dark() const { return dark_; }
    void set_dark(bool dark);
    bool developer() const { return developer_; }
    bool capturing() const { return capturing_; }
    void set_capturing(bool capturing);
    bool banner_shown() const;
    int banner_height() const;
    bool interstitial_shown() const;

  signals:
    void darkChanged();
    void capturingChanged();
    void adsChanged();
    void screenStateChanged();
    // The interstitial's close control was tapped (the host's own control).
    void interstitialClosed();

  private:
    // The state is made again lazily, once something changed; QML hears of
    // it at the end of a tap, or before the next frame is laid out.
    void mark_changed();
    void refresh();
    void flush();

    QPointer<QtAdStandIn> ads_;
    QtPlatform* platform_ = nullptr;
    QPointer<QJSEngine> engine_;
    bool developer_;
    bool dark_;
    bool capturing_ = false;
    // Tells the shown screen's items (and the panel's, and the window's)
    // of the state made last.
    void tell_shown();

    screens::ScreenState state_;
    std::shared_ptr<const MadeState> made_;
    bool stale_ = true;     // the screen changed since the state was made
    bool unheard_ = false;  // QML has not been told of the state made last
    int tapping_ = 0;
    QPointer<StateFlusher> flusher_;
    QPointer<ScreenStateHolder> window_state_;
};

}  // namespace Orvanti::app
