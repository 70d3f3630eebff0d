import QtQuick
import QtQuick.Layouts
import Proporzioni

// The classic board places one x: "Posiziona la x", then one of four positions.
SolverPage {
    xControls: ColumnLayout {
        spacing: Theme.gapLarge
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
                model: QmlBridge.controls("Pulsanti_x")
                TapButton {
                    required property var modelData
                    control: modelData.control
                    caption: modelData.caption
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }
}
