#pragma once
// One JSON line that tells what the shown screen is and how it looks: every
// part of its layout (a label's text exactly as the logic set it, whether it
// is shown, where, and whether its text is cut) and every control (shown,
// where, its accessible name), the window's own chrome (the banner's strip,
// whether the interstitial covers the window), the time the last tap took
// to a frame, the screen's state as QML drew it, the developer log's errors
// since the last line (a failed tap among them), and the text of the last
// answer shared in the run; on the history screen, its entries. Written
// with the core's JSON writer, members in name order, as the web app's dump
// is.
#include <QRectF>
#include <deque>
#include <optional>
#include <string>

#include "core/history/history_record.hpp"
#include "core/text/json.hpp"

namespace Orvanti::app {

class QmlScreen;

// What the window draws around and over the screens.
struct WindowChrome {
    std::optional<QRectF> banner;  // in window coordinates, while it shows
    bool interstitial = false;
};

// On the history screen the line also holds `history`, the entries as the
// session keeps them (given as `history`).
text::json::Value dump_screen(const QmlScreen& screen, int window_width, int window_height,
                              const WindowChrome& chrome, std::optional<double> tap_ms,
                              text::json::Value state, text::json::Array errors,
                              const std::deque<history::HistoryEntry>* history,
                              const std::optional<std::string>& shared);

}  // namespace Orvanti::app
