#pragma once
// The bridge between the QML and the app: the one entry point a tapped
// control calls (by its control name; QML never runs a component operation
// itself), the controls of a layout group as a model for a Repeater, the
// theme, the developer panel switch, and the ad stand-ins' state.
#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>

namespace Orvanti::app {

class AdStandIn;
class QtPlatform;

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

  public:
    QmlBridge(AdStandIn* ads, bool developer, bool dark, QObject* parent = nullptr);

    // The instance the QML engine hands out; set before any QML loads.
    static void install(QmlBridge* bridge);
    static QmlBridge* create(QQmlEngine* engine, QJSEngine* js);

    void set_platform(QtPlatform* platform) { platform_ = platform; }

    // A control was tapped: `source` is its item, `control` its layout name.
    Q_INVOKABLE void tap(QQuickItem* source, const QString& control);
    Q_INVOKABLE void closeInterstitial();
    // The controls of the element group `group` on the screen being built,
    // in layout order, each as {control, caption}: what a Repeater of that
    // group makes, so the list is written once, in the layout.
    Q_INVOKABLE QVariantList controls(const QString& group) const;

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
    // The interstitial's close control was tapped (the host's own control).
    void interstitialClosed();

  private:
    QPointer<AdStandIn> ads_;
    QtPlatform* platform_ = nullptr;
    bool developer_;
    bool dark_;
    bool capturing_ = false;
};

}  // namespace Orvanti::app
