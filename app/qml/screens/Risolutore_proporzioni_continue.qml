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
    TapButton {
        control: "inverti"
        caption: "inverti_testo"
        Layout.fillWidth: true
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
