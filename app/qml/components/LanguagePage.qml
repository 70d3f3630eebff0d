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
    ColumnLayout {
        objectName: "lingue"
        Layout.fillWidth: true
        spacing: Theme.gapLarge
        Repeater {
            model: QmlBridge.controls("lingue")
            TapButton {
                required property var modelData
                control: modelData.control
                caption: modelData.caption
                Layout.fillWidth: true
            }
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
