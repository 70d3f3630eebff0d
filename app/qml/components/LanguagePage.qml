import QtQuick
import QtQuick.Layouts
import Proporzioni

// The language choice: the names are written in their own language, and the
// chosen one is marked. The first-start screen and the one reached from
// the settings are one.
ScreenPage {
    hasBack: false
    titleName: "Titolo"

    Spacer {}
    PartText {
        objectName: "Seleziona_la_lingua"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontLarge
    }
    GridLayout {
        objectName: "lingue"
        Layout.fillWidth: true
        columns: Theme.wide ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Repeater {
            model: QmlBridge.controls("lingue")
            ListButton {
                required property var modelData
                control: modelData.control
                caption: modelData.caption
                checkable: true
                selected: ScreenState.value.controls?.[control]?.checked === true
                trailing: selected ? "✓" : ""
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    Spacer {}
    TapButton {
        control: "fatto"
        caption: "Fatto"
        kind: "primary"
        Layout.fillWidth: true
    }
}
