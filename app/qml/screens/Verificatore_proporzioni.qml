import QtQuick
import QtQuick.Layouts
import Proporzioni

// The checker: the board, the verdict under it (its room kept while there
// is none, so nothing moves when it comes; a verdict taller than that room
// takes more), and VERIFICA within thumb reach.
ScreenPage {
    hasSettings: true

    PartText {
        objectName: "istruzioni"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
    Spacer {}
    Board {
        Layout.fillWidth: true
    }
    VerdictView {
        objectName: "Risultato"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(Theme.verdictHeight, implicitHeight)
    }
    Spacer {}
    Item {
        objectName: "verificatore"
        Layout.fillWidth: true
        implicitHeight: verifica.implicitHeight
        TapButton {
            id: verifica
            width: parent.width
            control: "verifica"
            caption: "verifica_testo"
            kind: "primary"
        }
    }
}
