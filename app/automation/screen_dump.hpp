#pragma once
// One JSON line that tells what the shown screen is and how it looks: every
// part of its layout (a label's text exactly as the logic set it, whether it
// is shown, where, and whether its text is cut) and every control (shown,
// where, its accessible name), with the time the last tap took to a frame.
#include <QJsonObject>
#include <optional>

namespace Orvanti::app {

class QmlScreen;

QJsonObject dump_screen(const QmlScreen& screen, int window_width, int window_height,
                        std::optional<double> tap_ms);

}  // namespace Orvanti::app
