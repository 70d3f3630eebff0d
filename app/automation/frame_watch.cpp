#include "app/automation/frame_watch.hpp"

#include <QBuffer>
#include <QFile>
#include <QQuickWindow>

#include "app/app_session.hpp"

namespace Orvanti::app {

FrameWatch::FrameWatch(AppSession& session, QObject* parent) : QObject(parent), session_(session) {
    QQuickWindow* window = &session_.window();
    connect(window, &QQuickWindow::afterSynchronizing, this, &FrameWatch::on_synchronized,
            Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &FrameWatch::on_swapped,
            Qt::DirectConnection);
    connect(&session_.platform(), &QtPlatform::capturingChanged, this,
            [this](bool capturing) { grabbing_ = capturing; });
    connect(&session_.platform(), &QtPlatform::tapped, this,
            [this](const QString& control) { last_tapped_ = control; });
    connect(&session_.bridge(), &QmlBridge::interstitialClosed, this,
            [this] { last_tapped_ = QStringLiteral("chiudi_annuncio"); });
}

void FrameWatch::on_synchronized() {
    if (!grabbing_) ++synced_;
}

void FrameWatch::on_swapped() {
    if (grabbing_) return;
    const int scene = synced_.load();
    const int frame = ++presented_;
    presented_sync_ = scene;
    const int after = tap_after_sync_.load();
    // With a tap marked at scene 7, a swap showing scene 7 is ignored and the first showing 8 or
    // later is taken.
    if (after >= 0 && scene > after && tap_frame_.load() == 0) {
        tap_swap_ns_ = session_.platform().now().count();
        // Written after the time, because last_tap() treats a nonzero frame number as the sign
        // that the time is there.
        tap_frame_ = frame;
    }
}

void FrameWatch::time_tap(qint64 press_ns) {
    // Disarms the timing while the fields are reset; the mark set last arms it again.
    tap_after_sync_ = -1;
    tap_frame_ = 0;
    tap_swap_ns_ = 0;
    press_ns_ = press_ns;
    tap_after_sync_ = synced_.load();
}

std::optional<FrameWatch::TapFrame> FrameWatch::last_tap() const {
    const int frame = tap_frame_.load();
    if (frame == 0) return std::nullopt;
    return TapFrame{static_cast<double>(tap_swap_ns_.load() - press_ns_.load()) / 1e6, frame};
}

// Encoded first, then written and flushed by hand: QImage::save into a file
// takes a full disk's refusal for success.
QString FrameWatch::save_window(const QString& png) {
    grabbing_ = true;
    const QImage image = session_.window().grabWindow();
    grabbing_ = false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return "the window could not be grabbed";
    QFile file(png);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

}  // namespace Orvanti::app
