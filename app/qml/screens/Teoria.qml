import QtQuick
import QtQuick.Layouts
import Proporzioni

ScreenPage {
    hasSettings: true
    primaryControl: "classica"

    TapButton {
        control: "classica"
        caption: "classica_testo"
        kind: "primary"
        Layout.fillWidth: true
    }
    TapButton {
        control: "continua"
        caption: "continua_testo"
        kind: "primary"
        Layout.fillWidth: true
    }
}
