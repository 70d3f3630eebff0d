#include "app/automation/window_input.hpp"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

namespace Orvanti::app {

namespace {

// Event times in milliseconds, rising as a window system's do: a tap
// handler tells a tap from a long press and a double tap by them.
ulong event_time() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return static_cast<ulong>(clock.elapsed());
}

void send_mouse(QQuickWindow& window, QEvent::Type type, QPointF at, Qt::MouseButtons buttons,
                ulong time) {
    QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    event.setTimestamp(time);
    QGuiApplication::sendEvent(&window, &event);
}

}  // namespace

void press_and_release(QQuickWindow& window, QPointF at) {
    const ulong time = event_time();
    send_mouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton, time);
    send_mouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton, time);
}

void key_click(QQuickWindow& window, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(&window, &release);
}

Qt::Key key_of(QChar c) {
    // Qt names the printable ASCII keys by their upper-case character.
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return Qt::Key_unknown;
    return static_cast<Qt::Key>(c.toUpper().unicode());
}

}  // namespace Orvanti::app
