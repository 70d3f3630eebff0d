import QtQuick
import QtQuick.Layouts
import Proporzioni

ScreenPage {
    hasSettings: true
    primaryControl: "classica"

    PartText {
        objectName: "sottotitolo"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
    TapButton {
        control: "classica"
        caption: "classica_testo"
        kind: "primary"
        Layout.fillWidth: true
    }
    PartText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        value: "a : b = c : x"
        color: Theme.textMuted
    }
    TapButton {
        control: "continua"
        caption: "continua_testo"
        kind: "primary"
        Layout.fillWidth: true
    }
    PartText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        value: "a : x = x : d"
        color: Theme.textMuted
    }
}
