import QtQuick
import QtQuick.Layouts
import Proporzioni

// The language choice: the names are written in their own language. The
// first-start screen and the one reached from the settings are one.
ScreenPage {
    hasBack: false
    titleName: "Titolo"
    backControl: "fatto"
    primaryControl: "fatto"

    PartText {
        objectName: "Seleziona_la_lingua"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontLarge
    }
    Repeater {
        model: ["italiano", "english", "espanol", "francais"]
        TapButton {
            required property string modelData
            control: modelData
            caption: modelData + "_testo"
            Layout.fillWidth: true
        }
    }
    TapButton {
        control: "fatto"
        caption: "Fatto"
        kind: "primary"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapLarge
    }
}
