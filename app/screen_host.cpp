/*
 * Gives the QML engine the one ScreenHost passed to install, and relays between the screens, the
 * ads and the platform. install has to run before the engine asks create for the host. Ad state is
 * never copied here: adsChanged forwards the ad object's signal, and the getters ask it again,
 * reading as no banner, height 0 and no interstitial without one.
 */
#include "app/screen_host.hpp"

#include "app/ad_stand_in.hpp"
#include "app/qt_platform.hpp"

namespace Orvanti::app {

namespace {
ScreenHost* installed = nullptr;
}

ScreenHost::ScreenHost(AdStandIn* ads, bool developer, bool dark, QObject* parent)
    : QObject(parent), ads_(ads), developer_(developer), dark_(dark) {
    if (ads_) connect(ads_, &AdStandIn::changed, this, &ScreenHost::adsChanged);
}

void ScreenHost::install(ScreenHost* host) {
    installed = host;
}

ScreenHost* ScreenHost::create(QQmlEngine*, QJSEngine*) {
    // The session owns the host; the engine must never delete it.
    QJSEngine::setObjectOwnership(installed, QJSEngine::CppOwnership);
    return installed;
}

void ScreenHost::tap(QQuickItem* source, const QString& control) {
    if (platform_ != nullptr) platform_->tap_from(source, control);
}

// The signal goes out last, once the ads and the platform know, and even when neither is there.
void ScreenHost::closeInterstitial() {
    if (ads_) ads_->closeInterstitial();
    if (platform_ != nullptr) platform_->note_tap(QStringLiteral("chiudi_annuncio"));
    emit interstitialClosed();
}

void ScreenHost::set_dark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    emit darkChanged();
}

void ScreenHost::set_capturing(bool capturing) {
    if (capturing == capturing_) return;
    capturing_ = capturing;
    emit capturingChanged();
}

bool ScreenHost::banner_shown() const {
    return ads_ && ads_->banner_shown();
}

int ScreenHost::banner_height() const {
    return ads_ ? ads_->banner_height() : 0;
}

bool ScreenHost::interstitial_shown() const {
    return ads_ && ads_->interstitial_shown();
}

}  // namespace Orvanti::app
