#pragma once
// What the window shows of one item, as the dump and the layout checks read
// it: its rectangle in window coordinates, whether it and all its parents
// are shown, whether its text is cut, and its accessible name and role.
#include <QRectF>
#include <QString>

class QQuickItem;

namespace Orvanti::app {

QRectF window_rect(const QQuickItem* item);
// Visible, with every parent visible: on the screen unless covered.
bool on_screen(const QQuickItem* item);
// The text is elided, cut to fewer lines, or larger than its item.
bool text_clipped(const QQuickItem* item);
QString accessible_name(const QQuickItem* item);
// The role as its QAccessible::Role number, or -1 when none was set.
int accessible_role(const QQuickItem* item);
// The Flickable the item scrolls in, or null.
QQuickItem* scroller_of(const QQuickItem* item);
// Scrolls the item's Flickable so that the item is in view, as a student
// scrolls to a control below the fold.
void scroll_into_view(QQuickItem* item);
// Scrolls the item into view and tells whether it then lies wholly inside
// its window: a student can reach it.
bool reachable(QQuickItem* item);

}  // namespace Orvanti::app
