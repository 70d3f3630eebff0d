#include "app/qml_bridge.hpp"

#include <QVariantMap>

#include "app/ad_stand_in.hpp"
#include "app/qt_platform.hpp"
#include "core/platform/platform.hpp"

namespace Orvanti::app {

namespace {
QmlBridge* installed = nullptr;
}

QmlBridge::QmlBridge(AdStandIn* ads, bool developer, bool dark, QObject* parent)
    : QObject(parent), ads_(ads), developer_(developer), dark_(dark) {
    if (ads_) connect(ads_, &AdStandIn::changed, this, &QmlBridge::adsChanged);
}

void QmlBridge::install(QmlBridge* bridge) {
    installed = bridge;
}

QmlBridge* QmlBridge::create(QQmlEngine*, QJSEngine*) {
    // The session owns the bridge; the engine must never delete it.
    QJSEngine::setObjectOwnership(installed, QJSEngine::CppOwnership);
    return installed;
}

void QmlBridge::tap(QQuickItem* source, const QString& control) {
    if (platform_ != nullptr) platform_->tap_from(source, control);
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
        LogError("the controls of " + group.toStdString() + " were asked for outside a screen");
        return out;
    }
    const std::string name = group.toStdString();
    for (const screens::ControlDecl& c : layout->controls) {
        if (c.parent != name) continue;
        out.append(QVariantMap{{"control", QString::fromStdString(c.name)},
                               {"caption", QString::fromStdString(c.caption)}});
    }
    if (out.isEmpty()) LogError(layout->name + " has no controls in " + name);
    return out;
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
