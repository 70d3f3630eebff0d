import QtQuick
import QtQuick.Layouts
import Proporzioni

ScreenPage {
    hasSettings: true
    primaryControl: "calcola"

    PartText {
        objectName: "istruzioni"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
    Board {
        Layout.fillWidth: true
    }
    Item {
        objectName: "Posiziona_x"
        Layout.fillWidth: true
        implicitHeight: visible ? place.implicitHeight : 0
        TapButton {
            id: place
            width: parent.width
            control: "posiziona_x"
            caption: "posiziona_x_testo"
        }
    }
    GridLayout {
        objectName: "Pulsanti_x"
        Layout.fillWidth: true
        columns: 4
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Repeater {
            model: ["a", "b", "c", "d"]
            TapButton {
                required property string modelData
                control: "x_" + modelData
                caption: "x_" + modelData + "_testo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    Item {
        objectName: "risolutore"
        Layout.fillWidth: true
        implicitHeight: calcola.implicitHeight
        TapButton {
            id: calcola
            width: parent.width
            control: "calcola"
            caption: "calcola_testo"
            kind: "primary"
        }
    }
}
