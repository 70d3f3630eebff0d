import QtQuick
import QtQuick.Layouts
import Proporzioni

// The checker: the board, the verdict and its cross products under it
// (their room kept while there is none, so nothing moves when they come; a
// verdict taller than that room takes more), and VERIFICA within thumb
// reach, with the share control beside it once there is a verdict.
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
    // The verdict and the cross products it rests on, in one room.
    // A layout fills the height it is given unless told not to: this room
    // keeps its own height, and the spacers share the rest, so the board
    // stands where the solvers' boards stand.
    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: Math.max(Theme.verdictHeight, implicitHeight)
        spacing: Theme.gap
        VerdictView {
            objectName: "Risultato"
            Layout.fillWidth: true
        }
        MathLabel {
            objectName: "Prodotti"
            visible: value !== ""
            Layout.fillWidth: true
            pixelSize: Theme.fontBody
            color: Theme.textMuted
        }
        Item {
            Layout.fillHeight: true
        }
    }
    Spacer {}
    // The share control beside VERIFICA once there is a verdict to share.
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        Item {
            objectName: "Condivisione"
            visible: false
            implicitWidth: share.implicitWidth
            implicitHeight: share.implicitHeight
            ShareButton {
                id: share
                anchors.fill: parent
            }
        }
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
}
