#include "app/automation/screen_dump.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>

#include "app/automation/item_facts.hpp"
#include "app/qml_screen.hpp"
#include "core/history/history_file.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/text/json_value.hpp"

namespace Orvanti::app {

namespace {

QJsonArray rect_json(const QRectF& r) {
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

QJsonValue rect_json(const QQuickItem* item) {
    if (item == nullptr) return QJsonValue::Null;
    return rect_json(window_rect(item));
}

}  // namespace

QJsonObject dump_screen(const QmlScreen& screen, int window_width, int window_height,
                        const WindowChrome& chrome, std::optional<double> tap_ms,
                        const std::deque<history::HistoryEntry>* history,
                        const std::optional<std::string>& shared) {
    QJsonObject parts;
    for (const screens::PartDecl& p : screen.layout().parts) {
        const QQuickItem* item = screen.item(p.name);
        QJsonObject part;
        if (p.kind == screens::PartKind::Label)
            part["text"] = QString::fromStdString(screen.label_text(p.name));
        part["visible"] = on_screen(item);
        part["rect"] = rect_json(item);
        part["clipped"] =
            item != nullptr && p.kind == screens::PartKind::Label && text_clipped(item);
        parts[QString::fromStdString(p.name)] = part;
    }
    QJsonObject controls;
    for (const screens::ControlDecl& c : screen.layout().controls) {
        const QQuickItem* item = screen.item(c.name);
        QJsonObject control;
        control["visible"] = on_screen(item);
        control["rect"] = rect_json(item);
        control["name"] = item ? accessible_name(item) : QString();
        controls[QString::fromStdString(c.name)] = control;
    }
    QJsonObject out;
    out["screen"] = QString::fromStdString(screen.layout().name);
    out["window"] = QJsonArray{window_width, window_height};
    out["parts"] = parts;
    out["controls"] = controls;
    out["chrome"] = QJsonObject{
        {"banner", chrome.banner ? QJsonValue(rect_json(*chrome.banner)) : QJsonValue::Null},
        {"interstitial", chrome.interstitial}};
    out["tap_ms"] = tap_ms ? QJsonValue(*tap_ms) : QJsonValue(QJsonValue::Null);
    if (history != nullptr && screen.layout().name == navigation::screen_names::Cronologia) {
        const std::string entries = text::json::write(history::history_dump(*history));
        out["history"] = QJsonDocument::fromJson(QByteArray::fromStdString(entries)).array();
    }
    out["shared"] = shared ? QJsonValue(QString::fromStdString(*shared)) : QJsonValue::Null;
    return out;
}

}  // namespace Orvanti::app
