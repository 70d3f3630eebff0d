#include "app/run_environment.hpp"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace Orvanti::app {

namespace {

constexpr double min_scale_factor = 0.1;
constexpr double max_scale_factor = 10;
constexpr int max_update_idle_ms = 1000;

bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// Keeps a value typed into the environment to one short line.
std::string on_screen(const QByteArray& value) {
    std::string out = value.left(40).toStdString();
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return value.size() > 40 ? out + "..." : out;
}

// The folders Qt looks for platform plugins in.
QStringList platform_plugin_folders() {
    const auto paths = [](const char* name) {
        return QString::fromLocal8Bit(qgetenv(name)).split(':', Qt::SkipEmptyParts);
    };
    QStringList folders = paths("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& p : paths("QT_PLUGIN_PATH")) folders << p + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    return folders;
}

bool has_plugin(const QString& platform) {
    // The Wayland plugins are files of their own per shell integration.
    const QString file =
        platform == "wayland" ? "libqwayland-generic.so" : "libq" + platform + ".so";
    for (const QString& folder : platform_plugin_folders())
        if (QFileInfo::exists(folder + "/" + file)) return true;
    return false;
}

// Why one platform of QT_QPA_PLATFORM ("name:option:option") cannot start,
// as far as that can be told before Qt tries; empty when it may.
std::string platform_problem(const QString& requested) {
    const QStringList parts = requested.split(':');
    const QString& name = parts.first();
    if (name.isEmpty()) return "an empty platform name";
    if (!has_plugin(name))
        return "no platform plugin \"" + on_screen(name.toLocal8Bit()) + "\" here";
    if (name == "xcb" && !env_set("DISPLAY")) return "xcb without DISPLAY";
    if (name.startsWith("wayland") && !env_set("WAYLAND_DISPLAY"))
        return "wayland without WAYLAND_DISPLAY";
    // The platforms that draw straight to a device need that device.
    if ((name == "eglfs" || name == "vkkhrdisplay") &&
        QDir("/dev/dri").entryList({"card*"}, QDir::System).isEmpty())
        return name.toStdString() + " without a graphics device in /dev/dri";
    if (name == "linuxfb" || name == "minimalegl") {
        QString device = "/dev/fb0";
        for (const QString& option : parts.mid(1))
            if (option.startsWith("fb=")) device = option.mid(3);
        if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0)
            return name.toStdString() + " without a framebuffer at " +
                   on_screen(device.toLocal8Bit());
    }
    return {};
}

// Qt Quick falls back from a backend it does not know to OpenGL, which
// ends the process where there is none.
std::string backend_problem() {
    if (!env_set("QT_QUICK_BACKEND")) return {};
    const QByteArray backend = qgetenv("QT_QUICK_BACKEND");
    for (const char* known : {"software", "softwarecontext", "rhi", "opengl"})
        if (backend == known) return {};
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/scenegraph";
    if (!QDir(plugins).entryList({"*" + QString::fromLocal8Bit(backend) + "*"}).isEmpty())
        return {};
    return "QT_QUICK_BACKEND=" + on_screen(backend) + " is not a scene graph backend here";
}

// At 0 or below Qt never presents a frame; far below 0.1 the window's
// logical size overflows Qt's integer geometry, and at 50 one frame takes
// gigabytes. Any device's pixel ratio lies between.
std::optional<double> scale_factor(const QByteArray& text) {
    bool ok = false;
    const double factor = text.toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor < min_scale_factor || factor > max_scale_factor)
        return std::nullopt;
    return factor;
}

// QT_SCREEN_SCALE_FACTORS is "FACTOR;FACTOR..." (screens in order) or
// "NAME=FACTOR;...", each factor held to the same range; the largest, or
// nothing when the list is not one.
std::optional<double> largest_screen_factor(const QByteArray& list) {
    double largest = min_scale_factor;
    for (const QByteArray& entry : list.split(';')) {
        if (entry.isEmpty()) continue;
        const qsizetype equals = entry.lastIndexOf('=');
        const auto factor = scale_factor(equals < 0 ? entry : entry.mid(equals + 1));
        if (!factor || equals == 0) return std::nullopt;
        largest = std::max(largest, *factor);
    }
    return largest;
}

}  // namespace

std::string environment_error(const AppOptions& options) {
    double factor = 1;
    // The store images set their own pixel ratio.
    if (options.store_screenshots) {
        factor = options.store_screenshots->pixel_ratio;
    } else if (env_set("QT_SCALE_FACTOR")) {
        const QByteArray text = qgetenv("QT_SCALE_FACTOR");
        const auto given = scale_factor(text);
        if (!given)
            return "QT_SCALE_FACTOR: \"" + on_screen(text) + "\" is not a number from 0.1 to 10";
        factor = *given;
    }
    if (env_set("QT_SCREEN_SCALE_FACTORS")) {
        const QByteArray text = qgetenv("QT_SCREEN_SCALE_FACTORS");
        const auto screen = largest_screen_factor(text);
        if (!screen)
            return "QT_SCREEN_SCALE_FACTORS: \"" + on_screen(text) +
                   "\" is not a list of numbers from 0.1 to 10 (FACTOR or SCREEN=FACTOR, split by "
                   "\";\")";
        // The two multiply: together they are held to the range one of them is.
        if (factor * *screen > max_scale_factor)
            return "QT_SCREEN_SCALE_FACTORS: \"" + on_screen(text) + "\" scales by " +
                   QByteArray::number(factor * *screen).toStdString() +
                   " with the pixel ratio of the run, above 10";
    }
    // The time Qt waits before it draws a frame that was asked for: a
    // negative one never draws, a long one holds every line of a script.
    if (env_set("QT_QPA_UPDATE_IDLE_TIME")) {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("QT_QPA_UPDATE_IDLE_TIME", &ok);
        if (!ok || ms < 0 || ms > max_update_idle_ms)
            return "QT_QPA_UPDATE_IDLE_TIME: \"" + on_screen(qgetenv("QT_QPA_UPDATE_IDLE_TIME")) +
                   "\" is not a whole number of ms from 0 to 1000";
    }
    return {};
}

std::string window_platform_problem() {
    if (std::string problem = backend_problem(); !problem.empty()) return problem;
    if (!env_set("QT_QPA_PLATFORM")) {
        // Qt picks Wayland or X11 by what the session offers.
        if (env_set("DISPLAY") && has_plugin("xcb")) return {};
        if (env_set("WAYLAND_DISPLAY") && has_plugin("wayland")) return {};
        return "no display to open a window on";
    }
    // "a;b" names platforms to try in turn: one that may start is enough.
    const QByteArray value = qgetenv("QT_QPA_PLATFORM");
    std::string problems;
    for (const QString& requested : QString::fromLocal8Bit(value).split(';')) {
        const std::string problem = platform_problem(requested.trimmed());
        if (problem.empty()) return {};
        problems += (problems.empty() ? "" : ", ") + problem;
    }
    return "QT_QPA_PLATFORM=" + on_screen(value) + " cannot start (" + problems + ")";
}

void prepare_environment(const AppOptions& options) {
    if (options.headless_run()) {
        // Whatever the environment names: these runs draw offscreen, in
        // software (the offscreen platform has no OpenGL), and a script's
        // lines wait for the frame after them on one render thread, the UI's.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QSG_RENDER_LOOP", "basic");
    } else if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen") && !env_set("QT_QUICK_BACKEND")) {
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // The store images are made at the device's pixel size and pixel ratio.
    if (options.store_screenshots)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(options.store_screenshots->pixel_ratio));
}

}  // namespace Orvanti::app
