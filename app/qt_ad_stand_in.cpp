#include "app/qt_ad_stand_in.hpp"

#include <QString>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAds, "proporzioni.ads")

namespace Orvanti::app {

void QtAdStandIn::log_ads(const std::string& line) {
    qCInfo(lcAds).noquote() << QString::fromStdString(line);
}

void QtAdStandIn::later(int ms, std::function<void()> task) {
    QTimer::singleShot(ms, this, std::move(task));
}

void QtAdStandIn::set_window_size(int width, int height) {
    if (width == window_width_ && height == window_height_) return;
    window_width_ = width;
    window_height_ = height;
    emit changed();
}

}  // namespace Orvanti::app
