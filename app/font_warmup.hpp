#pragma once
// The fonts made ready while the app starts. Filling Qt's font database means
// fontconfig reading its configuration (some thirty files of XML) and listing
// every font on the system: milliseconds that need nothing of the QML engine.
// A thread of its own does it while the main thread starts Qt, sets up the
// engine and loads the window, so the first text laid out finds the fonts
// ready. Fontconfig comes first and needs no application object; Qt's
// database is filled from it (behind a lock: a text laid out meanwhile waits
// for it, never reads it half filled) once the application object exists.
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Orvanti::app {

class FontWarmup {
  public:
    // Starts the thread: before the application object is made.
    FontWarmup();
    // Ends the thread (without filling Qt's database if the application
    // object never came): call it while that object still exists.
    void join();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    void application_made();

  private:
    static constexpr int waiting = 0;
    static constexpr int go = 1;
    static constexpr int abandoned = 2;

    void run();

    std::atomic<int> state_{waiting};
    std::thread thread_;
};

// The app's fontconfig configuration, from the system's. Fontconfig's rule
// files (conf.d) are numbered by what they do: the 30s, 40s and 60s give
// families their aliases and preferences, which only choose a font for a
// family that is not installed or a generic name; the app names the fonts it
// has (DejaVu Sans, DejaVu Serif), yet every font it asks for runs through
// all their rules. The app's configuration is the system's `fonts_conf`
// text with its conf.d include replaced by the other rule files of
// `conf_d_files` (names in `conf_d`), in their order: everything that decides
// how a font is drawn (hinting, antialiasing, sub-pixel order, each font's
// own tweaks, the user's and the machine's own files) stays as the system
// has it. Empty when `fonts_conf` includes conf.d otherwise than the usual
// way, or not once: the system's configuration is then used as it is.
std::optional<std::string> app_font_rules(const std::string& fonts_conf, const std::string& conf_d,
                                          std::vector<std::string> conf_d_files);

}  // namespace Orvanti::app
