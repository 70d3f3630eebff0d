#pragma once
// Presses and keys sent to the window through Qt's own event delivery, as
// the window system's would arrive: a press and its release, or a key's
// press and release, back to back, with no event processed between them,
// so no frame can be drawn between a press and what its release did.
#include <QPointF>
#include <QString>
#include <Qt>

class QQuickWindow;

namespace Orvanti::app {

// A left-button press and release at `at` (window coordinates).
void press_and_release(QQuickWindow& window, QPointF at);
// A key's press and release; `text` is what it types, if anything.
void key_click(QQuickWindow& window, Qt::Key key, const QString& text = {});
// The key that types `c` on a keyboard, or Qt::Key_unknown.
Qt::Key key_of(QChar c);

}  // namespace Orvanti::app
