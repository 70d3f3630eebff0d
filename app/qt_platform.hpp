#pragma once
// The host on Qt, over the core's host base (which runs the session, its
// loads, preferences and frames): screens are QML files built into the
// window, the store is the settings file, the log is the category
// "proporzioni.dev" (the host's own warnings go to "proporzioni.host"),
// frames are the window's presented frames, captures are window grabs, the
// ad SDK and the report service are the app's own stand-ins. What a run
// does with the log and the captures it learns from the signals.
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "app/history_file_store.hpp"
#include "app/qml_screen.hpp"
#include "app/qt_ad_stand_in.hpp"
#include "app/report_outbox.hpp"
#include "app/settings_store.hpp"
#include "core/entry/written_board.hpp"
#include "core/session/host_base.hpp"

Q_DECLARE_LOGGING_CATEGORY(lcDev)
Q_DECLARE_LOGGING_CATEGORY(lcHost)

namespace Orvanti::app {

enum class LogLevel { Info, Warning, Error };

class QtPlatform final : public QObject, public session::HostBase {
    Q_OBJECT

  public:
    struct Setup {
        QQmlEngine* engine = nullptr;
        QQuickWindow* window = nullptr;
        QQuickItem* screen_area = nullptr;   // where screens are shown
        QQuickItem* overlay_area = nullptr;  // where the developer panel sits
        QtAdStandIn* ads = nullptr;
        ReportOutbox* outbox = nullptr;
    };

    explicit QtPlatform(const Setup& setup);
    // Tears the session down (its screens, its ad handles) while Qt is still there.
    ~QtPlatform() override;

    // Opens the main menu; with a `board`, that board once the first start
    // has nothing more to ask.
    void start(std::optional<entry::WrittenBoard> board = std::nullopt);
    void mount_developer_panel() { mount_overlay(); }
    QmlScreen* current_screen() const { return static_cast<QmlScreen*>(navigator().screen()); }
    // Gives the keyboard's focus (and a screen reader's) to the shown
    // screen: to the item that had it there last, else the screen's first.
    void focus_shown_screen();
    QmlScreen* panel() const { return static_cast<QmlScreen*>(navigator().overlay()); }
    QQuickWindow* window() const { return setup_.window; }

    // A control's item was clicked (or its key typed): runs the control by
    // name on the screen or the panel that holds the item.
    platform::Outcome tap_from(QQuickItem* source, const QString& control,
                               screens::Input input = screens::Input::Pressed);
    // The layout of the screen whose QML is being created, while it is
    // (null otherwise): the screen's items may ask it for their models.
    const screens::ScreenLayout* building() const { return building_; }
    // True from the first frame until every screen's QML has been built
    // ahead: a moment after the first frame, one screen after each frame
    // presented while nothing waits for another, and in quiet moments.
    bool building_ahead() const;
    // On unless switched off: off, each screen is built at its first visit.
    void set_build_ahead(bool on) { build_ahead_ = on; }

    // A warning of the host's own (a settings file it cannot use, a save
    // that failed, a browser that did not start): not a line of the
    // developer log, which carries what the app's logic writes there.
    void host_warning(const std::string& line);

    // False: the developer log reaches the `logged` signal only, not stderr
    // (the self-test prints it on stdout itself).
    bool dev_log_to_stderr = true;

    // platform::Platform: what the host base leaves to a host.
    void pref_set(const std::string& key, const std::string& value) override {
        HostBase::pref_set(key, value);
        emit preferenceSet(QString::fromStdString(key));
    }
    platform::DeviceLanguage system_language() const override;
    void open_url(const std::string& url) override;
    void log_info(const std::string& line) override;
    void log_warning(const std::string& line) override;
    void log_error(const std::string& line) override;
    std::chrono::nanoseconds now() const override;
    platform::AdSdk& ads() override { return *ads_; }
    void capture_screen(const std::filesystem::path& png) override;
    void create_folder(const std::filesystem::path& folder) override;
    void send_report(const std::string& description, std::function<void(bool sent)> done) override;

  signals:
    // A frame was presented and the deferred tasks waiting for it have run.
    void framePresented();
    void screenOpened(const QString& name);
    // A screen has opened and is about to take the focus.
    void screenShowing();
    // A part of the shown screen or of the panel changed what it shows.
    void partChanged();
    // A preference was set (saved or not): what the screens draw may follow it.
    void preferenceSet(const QString& key);
    // A tap from the window reached `control` (before it runs).
    void tapped(const QString& control);
    // Every line of the developer log, as it is written.
    void logged(Orvanti::app::LogLevel level, const std::string& line);
    // Every warning of the host's own, as it is written.
    void hostWarned(const std::string& line);
    // A capture was written (or could not be).
    void captured(bool written);
    // True while a capture hides the developer panel and the ads and grabs
    // the window, false once it is done.
    void capturingChanged(bool capturing);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // screens::ScreenFactory: a screen's items are built once and kept;
    // each visit shows them, reset as fresh, under parts of its own.
    std::unique_ptr<screens::HostedScreen> build(const screens::ScreenLayout& layout,
                                                 bool overlay) override;
    void opened(const screens::ScreenLayout& layout) override;
    void dispose(std::unique_ptr<screens::HostedScreen> screen) override;
    // session::HostBase
    void want_frame() override;
    void preferences_not_saved() override;
    void keep_screen_before_report() override { screen_before_report_ = grab_without_chrome(); }
    bool deliver_share(const platform::SharedAnswer& answer) override;

    QQmlComponent* component_for(const std::string& screen);
    // Creates the items of a screen (hidden, when built ahead) and keeps them.
    ScreenItems& create(const screens::ScreenLayout& layout, bool overlay, bool hidden);
    void on_frame_swapped();
    // Something happened that a frame will show: nothing is built ahead
    // before that frame has been presented.
    void busy();
    bool frame_owed() const { return shown_sync_.load() < owed_sync_; }
    void build_ahead();
    // Loads the fonts the maths of a screen built ahead draws with.
    void prepare_maths(QQuickItem* root);
    QImage grab_without_chrome();

    Setup setup_;
    SettingsStore store_;
    HistoryFileStore history_store_;
    QtAdStandIn* ads_;
    QHash<QString, QQmlComponent*> components_;
    // The built screens' items by screen name; declared after the components
    // and the store, which they may still reach as they go.
    std::map<std::string, std::unique_ptr<ScreenItems>, std::less<>> kept_;
    QImage screen_before_report_;
    const screens::ScreenLayout* building_ = nullptr;
    bool build_ahead_ = true;
    std::set<std::tuple<qreal, std::string, std::string>> maths_prepared_;
    bool presented_ = false;      // a first frame has been presented
    bool ahead_started_ = false;  // and the moment after it has passed
    QTimer ahead_start_;          // that moment
    QTimer quiet_;                // runs out once nothing has happened for a moment
    // The scenes the window has synchronised, the one the last presented
    // frame showed (both counted on the thread that renders), and the first
    // one that shows what happened last.
    std::atomic<int> synced_{0};
    std::atomic<int> shown_sync_{0};
    int owed_sync_ = 0;
};

}  // namespace Orvanti::app
