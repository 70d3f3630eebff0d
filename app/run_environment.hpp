#pragma once
// The environment a run of the app starts Qt in. The runs that need no
// display choose their platform and renderer themselves, whatever the
// environment names; the window run checks beforehand what it can of the
// platform the environment names, since Qt ends the process when that
// platform cannot start.
#include <string>

#include "app/app_options.hpp"

namespace Orvanti::app {

// Empty when Qt can be started for `options`; otherwise a one-line usage
// error: a scale factor (QT_SCALE_FACTOR, one of QT_SCREEN_SCALE_FACTORS, or
// the two together) outside 0.1 to 10, or a frame's idle time
// (QT_QPA_UPDATE_IDLE_TIME) outside 0 to 1000 ms.
std::string environment_error(const AppOptions& options);

// Empty when a window can be tried on the platform and the Qt Quick backend
// the environment names; otherwise why it cannot (no display for xcb, no
// such platform or backend here, ...).
std::string window_platform_problem();

// Sets what the run needs before QGuiApplication is made.
void prepare_environment(const AppOptions& options);

}  // namespace Orvanti::app
