/*
 * Reads what an item shows through Qt's generic properties and class names, so the callers need no
 * QML type of their own. Rectangles are mapped to the scene for comparison with the window, or to
 * a Flickable's content for scrolling. Most of these functions only look; scroll_into_view, and
 * reachable through it, move the content.
 */
#include "app/automation/item_facts.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>
#include <algorithm>

namespace Orvanti::app {

namespace {

// The attached Accessible object is a child of its item.
const QObject* accessible_attached(const QQuickItem* item) {
    for (const QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

}  // namespace

QRectF window_rect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool on_screen(const QQuickItem* item) {
    return item != nullptr && item->isVisible() && item->window() != nullptr;
}

bool text_clipped(const QQuickItem* item) {
    if (item->property("truncated").toBool()) return true;
    const QVariant content_width = item->property("contentWidth");
    const QVariant content_height = item->property("contentHeight");
    // An item without content sizes is not a text item, so nothing can be cut.
    if (!content_width.isValid() || !content_height.isValid()) return false;
    // A text item that is a field scrolls its own text.
    if (item->property("cursorPosition").isValid()) return false;
    // Half a pixel of tolerance keeps rounding in text metrics from counting as a cut.
    constexpr double slack = 0.5;
    return content_width.toDouble() > item->width() + slack ||
           content_height.toDouble() > item->height() + slack;
}

QString accessible_name(const QQuickItem* item) {
    const QObject* attached = accessible_attached(item);
    return attached ? attached->property("name").toString() : QString();
}

int accessible_role(const QQuickItem* item) {
    const QObject* attached = accessible_attached(item);
    if (attached == nullptr) return -1;
    const QVariant role = attached->property("role");
    return role.isValid() ? role.toInt() : -1;
}

QQuickItem* scroller_of(const QQuickItem* item) {
    for (QQuickItem* it = item->parentItem(); it != nullptr; it = it->parentItem())
        if (it->inherits("QQuickFlickable")) return it;
    return nullptr;
}

void scroll_into_view(QQuickItem* item) {
    QQuickItem* flick = scroller_of(item);
    if (flick == nullptr) return;
    auto* content = flick->property("contentItem").value<QQuickItem*>();
    if (content == nullptr) return;
    const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    const double view = flick->height();
    const double y = flick->property("contentY").toDouble();
    const double max_y = std::max(0.0, flick->property("contentHeight").toDouble() - view);
    // Moves no further than needed. With a view 600 high at y 0, an item from 700 to 750 gives 750
    // - 600 = 150. An item sticking out at both ends is aligned by its bottom, as the second test
    // wins.
    double target = y;
    if (r.top() < y) target = r.top();
    if (r.bottom() > y + view) target = r.bottom() - view;
    // Stays within the content's scroll range, which is zero when the content is shorter than the
    // view.
    target = std::clamp(target, 0.0, max_y);
    if (target != y) flick->setProperty("contentY", target);
}

bool reachable(QQuickItem* item) {
    if (item->window() == nullptr) return false;
    // Must precede the measurement, since scrolling changes the item's place in the window.
    scroll_into_view(item);
    constexpr double slack = 0.5;
    const QRectF window(-slack, -slack, item->window()->width() + 2 * slack,
                        item->window()->height() + 2 * slack);
    return window.contains(window_rect(item));
}

}  // namespace Orvanti::app
