#include "app/ad_stand_in.hpp"

#include <QString>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAds, "proporzioni.ads")

namespace Orvanti::app {

void AdStandIn::log_ads(const std::string& line) {
    qCInfo(lcAds).noquote() << QString::fromStdString(line);
}

void AdStandIn::later(int ms, std::function<void()> task) {
    // With this object as context, Qt drops a pending task once the object is destroyed.
    QTimer::singleShot(ms, this, std::move(task));
}

void AdStandIn::set_window_size(int width, int height) {
    if (width == window_width_ && height == window_height_) return;
    window_width_ = width;
    window_height_ = height;
    emit changed();
}

}  // namespace Orvanti::app
