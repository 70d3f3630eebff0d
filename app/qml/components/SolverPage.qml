import QtQuick
import QtQuick.Layouts
import Proporzioni

// A solver screen: the instructions, the board, the controls that place the
// x (`xControls`, which differ between the classic and the continued
// board), and CALCOLA, within thumb reach, on the element that carries the
// solver.
ScreenPage {
    id: page
    hasSettings: true
    property Component xControls

    PartText {
        objectName: "istruzioni"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
    Spacer {}
    Board {
        id: board
        Layout.fillWidth: true
    }
    Loader {
        Layout.fillWidth: true
        sourceComponent: page.xControls
    }
    Spacer {}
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
