#pragma once
// The frames the window presents, as the automation counts them: a frame
// belongs to what was in the scene when it was synchronised, so a frame is
// "after" a moment only when its scene was taken after that moment. A grab
// renders the scene too but presents nothing: grabs are not counted. Also
// the control the last tap reached, so a script can tell that a press
// landed where it was aimed.
#include <QObject>
#include <QString>
#include <atomic>
#include <optional>

class QQuickWindow;

namespace Orvanti::app {

class AppSession;

class FrameWatch final : public QObject {
    Q_OBJECT

  public:
    explicit FrameWatch(AppSession& session, QObject* parent = nullptr);

    // Frames presented since the watch began.
    int presented() const { return presented_.load(); }
    // A mark of this moment: presented_since(mark) turns true once a frame
    // whose scene was taken after it has been presented.
    int mark() const { return synced_.load(); }
    bool presented_since(int mark) const { return presented_sync_.load() > mark; }

    // Times a tap: from `press_ns` (steady clock) to the first frame whose
    // scene was taken after now, the moment the tap's release was handled,
    // so the frame shows what the tap did (the new screen after a load).
    void time_tap(qint64 press_ns);
    // The last timed tap: milliseconds to its frame and that frame's number
    // (as presented() counts), once the frame was presented.
    struct TapFrame {
        double ms = 0;
        int frame = 0;
    };
    std::optional<TapFrame> last_tap() const;

    // The control the last tap reached ("chiudi_annuncio" for the
    // interstitial's close), or empty; forget_tap() empties it.
    const QString& last_tapped() const { return last_tapped_; }
    void forget_tap() { last_tapped_.clear(); }

    // Grabs the window without counting the grab as a frame and saves it
    // as a PNG; why it could not, or empty.
    QString save_window(const QString& png);

  private:
    // Both run on the thread that renders: the UI's with the basic render
    // loop, the render thread's otherwise.
    void on_synchronized();
    void on_swapped();

    AppSession& session_;
    std::atomic<bool> grabbing_{false};
    std::atomic<int> synced_{0};          // scenes taken so far
    std::atomic<int> presented_{0};       // frames presented so far
    std::atomic<int> presented_sync_{0};  // the scene the last presented frame showed
    // The tap being timed: its press, the scene after which its frame
    // counts, and once presented that frame's swap and number.
    std::atomic<qint64> press_ns_{0};
    std::atomic<int> tap_after_sync_{-1};
    std::atomic<qint64> tap_swap_ns_{0};
    std::atomic<int> tap_frame_{0};
    QString last_tapped_;
};

}  // namespace Orvanti::app
