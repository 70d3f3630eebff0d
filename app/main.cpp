// The phone app: everything is in the app library; this only starts it.
#include <QtQml/qqmlextensionplugin.h>

#include "app/app_main.hpp"

Q_IMPORT_QML_PLUGIN(ProporzioniPlugin)

int main(int argc, char** argv) {
    return Orvanti::app::run_app(argc, argv);
}
