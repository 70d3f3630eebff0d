#include "app/qml_bridge.hpp"

#include <QVariantMap>
#include <string>

#include "app/math_tree.hpp"
#include "app/qt_ad_stand_in.hpp"
#include "app/qt_platform.hpp"
#include "core/entry/keypad_keys.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "core/history/cronologia.hpp"
#include "core/localisation/app_words.hpp"
#include "core/localisation/preferences.hpp"
#include "core/localisation/spoken_math.hpp"
#include "core/presentation/typesetter.hpp"
#include "core/solving/verdict.hpp"

namespace Orvanti::app {

namespace {
QmlBridge* installed = nullptr;

std::string utf8(const QString& s) {
    return s.toStdString();
}

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

QString qt(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Keys that are named rather than typed, as the keypad table names them.
struct NamedKey {
    std::string_view name;
    Qt::Key key;
};
constexpr NamedKey named_keys[] = {
    {"Enter", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Backspace", Qt::Key_Backspace}};

}  // namespace

QmlBridge::QmlBridge(QtAdStandIn* ads, bool developer, bool dark, QObject* parent)
    : QObject(parent), ads_(ads), developer_(developer), dark_(dark) {
    if (ads_) connect(ads_, &QtAdStandIn::changed, this, &QmlBridge::adsChanged);
}

void QmlBridge::install(QmlBridge* bridge) {
    installed = bridge;
}

QmlBridge* QmlBridge::create(QQmlEngine*, QJSEngine*) {
    // The session owns the bridge; the engine must never delete it.
    QJSEngine::setObjectOwnership(installed, QJSEngine::CppOwnership);
    return installed;
}

void QmlBridge::set_platform(QtPlatform* platform) {
    if (platform_ != nullptr) disconnect(platform_, nullptr, this, nullptr);
    platform_ = platform;
    if (platform_ != nullptr) {
        connect(platform_, &QtPlatform::preferenceSet, this, [this](const QString& key) {
            if (key == localisation::Preferences::language_key) emit languageChanged();
        });
        emit languageChanged();
    }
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

QVariantMap QmlBridge::math(const QString& text) const {
    return math_tree(presentation::typeset(utf8(text)));
}

QVariantMap QmlBridge::builtUp(const QString& numerator, const QString& central,
                               const QString& denominator) const {
    return math_tree(
        presentation::typeset_built_up(utf8(numerator), utf8(central), utf8(denominator)));
}

QString QmlBridge::spoken(const QString& text, const QString& lingua) const {
    return qt(localisation::spoken(presentation::typeset(utf8(text)), utf8(lingua)));
}

QString QmlBridge::spokenBuiltUp(const QString& numerator, const QString& central,
                                 const QString& denominator, const QString& lingua) const {
    return qt(localisation::spoken(
        presentation::typeset_built_up(utf8(numerator), utf8(central), utf8(denominator)),
        utf8(lingua)));
}

QString QmlBridge::slotName(const QString& letter, const QString& shown,
                            const QString& lingua) const {
    return qt(localisation::slot_name(utf8(letter), utf8(shown), utf8(lingua)));
}

QString QmlBridge::editedSlot() const {
    if (platform_ == nullptr) return {};
    return qt(entry::slot_letter(platform_->session().selection.Tipo_valore));
}

QString QmlBridge::words(const QString& key, const QString& lingua) const {
    return qt(localisation::app_text(utf8(key), utf8(lingua)));
}

QString QmlBridge::controlName(const QString& caption, const QString& lingua) const {
    return qt(localisation::glyph_name(utf8(caption), utf8(lingua)));
}

QString QmlBridge::verdict(const QString& shown) const {
    if (platform_ == nullptr) return {};
    return qt(
        solving::verdict_shown(utf8(shown), platform_->session().verifier.verdict, *platform_));
}

void QmlBridge::later(const QJSValue& function) {
    QMetaObject::invokeMethod(
        this, [function]() mutable { function.call(); }, Qt::QueuedConnection);
}

QVariantMap QmlBridge::keyboardKeys() const {
    QVariantMap out;
    for (const entry::KeypadKey& k : entry::keypad_keys) {
        const QString control = qt(k.control);
        if (k.keyboard.size() == 1) {
            out.insert(qt(k.keyboard), control);
            continue;
        }
        for (const NamedKey& named : named_keys)
            if (named.name == k.keyboard) out.insert("key:" + QString::number(named.key), control);
    }
    return out;
}

QString QmlBridge::language() const {
    const localisation::Language* l =
        platform_ != nullptr ? localisation::Preferences::language(*platform_) : nullptr;
    return l != nullptr ? qt(l->stored) : QStringLiteral("Italiano");
}

QString QmlBridge::language_control() const {
    const localisation::Language* l =
        platform_ != nullptr ? localisation::Preferences::language(*platform_) : nullptr;
    return l != nullptr ? qt(l->control) : QString();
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
