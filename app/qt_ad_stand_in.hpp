#pragma once
// The advertising SDK's stand-in in the app: its lines go to the category
// "proporzioni.ads", its timers to Qt's event loop, and its banner strip is
// as tall as the SDK's full-width size for the window.
#include <QLoggingCategory>
#include <QObject>
#include <algorithm>
#include <functional>
#include <string>

#include "core/platform/ad_stand_in.hpp"

Q_DECLARE_LOGGING_CATEGORY(lcAds)

namespace Orvanti::app {

// The QML reads its state through the bridge.
class QtAdStandIn final : public QObject, public platform::AdStandIn {
    Q_OBJECT

  public:
    explicit QtAdStandIn(QObject* parent = nullptr) : QObject(parent) {}

    // The banner strip's height, the SDK's full-width size: taller on a
    // tablet than on a phone, in either orientation. The window keeps the
    // strip free before an ad fills it, so nothing moves when one comes.
    int banner_height() const { return std::min(window_width_, window_height_) >= 600 ? 90 : 50; }
    void set_window_size(int width, int height);

    void log_ads(const std::string& line) override;

  signals:
    void changed();

  private:
    void later(int ms, std::function<void()> task) override;
    void ads_changed() override { emit changed(); }

    int window_width_ = 390;
    int window_height_ = 844;
};

}  // namespace Orvanti::app
