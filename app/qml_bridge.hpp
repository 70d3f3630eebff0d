#pragma once
// The bridge between the QML and the app: the one entry point a tapped
// control calls (by its control name; QML never runs a component operation
// itself), the controls of a layout group as a model for a Repeater, the
// theme, the developer panel switch, and the ad stand-ins' state; and what
// the core says of what a screen shows: a label's maths as a tree to draw
// and in words to read aloud, the names of slots and glyph controls in the
// shown language, the verdict on display, the keypad's keyboard keys.
#include <QtQml/qqmlregistration.h>

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>

namespace Orvanti::app {

class QtAdStandIn;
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
    // The stored language ("Italiano" while there is none), which the
    // names below take as their argument so that they follow a change.
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    // The control of the language screens that picks the stored language.
    Q_PROPERTY(QString languageControl READ language_control NOTIFY languageChanged)

  public:
    QmlBridge(QtAdStandIn* ads, bool developer, bool dark, QObject* parent = nullptr);

    // The instance the QML engine hands out; set before any QML loads.
    static void install(QmlBridge* bridge);
    static QmlBridge* create(QQmlEngine* engine, QJSEngine* js);

    void set_platform(QtPlatform* platform);

    // A control was tapped: `source` is its item, `control` its layout name.
    Q_INVOKABLE void tap(QQuickItem* source, const QString& control);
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

    // A label's text as the typesetter reads it, as a tree of maps (see
    // math_tree.hpp), and the three stacked lines of a result as one.
    Q_INVOKABLE QVariantMap math(const QString& text) const;
    Q_INVOKABLE QVariantMap builtUp(const QString& numerator, const QString& central,
                                    const QString& denominator) const;
    // The same in words of `lingua`.
    Q_INVOKABLE QString spoken(const QString& text, const QString& lingua) const;
    Q_INVOKABLE QString spokenBuiltUp(const QString& numerator, const QString& central,
                                      const QString& denominator, const QString& lingua) const;
    // A board slot by its letter and what it shows: "a: 9", "a: empty".
    Q_INVOKABLE QString slotName(const QString& letter, const QString& shown,
                                 const QString& lingua) const;
    // The letter of the slot the keypad fills ("a" to "d"), "" when none is chosen.
    Q_INVOKABLE QString editedSlot() const;
    // A text of the app's own words table (a region's or a group's name) in `lingua`.
    Q_INVOKABLE QString words(const QString& key, const QString& lingua) const;
    // A control by its caption, in words where the caption is a glyph.
    Q_INVOKABLE QString controlName(const QString& caption, const QString& lingua) const;
    // "correct", "wrong" or "impossible" when `shown` (the checker's result
    // label) ends with the last verification's verdict, else "".
    Q_INVOKABLE QString verdict(const QString& shown) const;
    // Calls `function` once the running handler, and whatever it set off,
    // has returned: Qt.callLater, which qmllint cannot tell from a property.
    Q_INVOKABLE void later(const QJSValue& function);
    // The keypad's keyboard keys: a typed character, or "key:" and a Qt key
    // code, to the control of the key it types.
    Q_INVOKABLE QVariantMap keyboardKeys() const;

    bool dark() const { return dark_; }
    void set_dark(bool dark);
    bool developer() const { return developer_; }
    bool capturing() const { return capturing_; }
    void set_capturing(bool capturing);
    bool banner_shown() const;
    int banner_height() const;
    bool interstitial_shown() const;
    QString language() const;
    QString language_control() const;

  signals:
    void darkChanged();
    void capturingChanged();
    void adsChanged();
    void languageChanged();
    // The interstitial's close control was tapped (the host's own control).
    void interstitialClosed();

  private:
    QPointer<QtAdStandIn> ads_;
    QtPlatform* platform_ = nullptr;
    bool developer_;
    bool dark_;
    bool capturing_ = false;
};

}  // namespace Orvanti::app
