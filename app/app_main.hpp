#pragma once
// The phone app's whole start: options, the Qt application, and one of the
// runs (the window, the self-test, the store screenshots, a script).
namespace Orvanti::app {

int run_app(int argc, char** argv);

// The names and the font every run of the app uses (the tests too).
void prepare_application();

}  // namespace Orvanti::app
