import QtQuick
import QtQuick.Layouts
import Proporzioni

ScreenPage {
    primaryControl: "verifica"
    hasSettings: true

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
    // The proportion, an empty line, then the verdict, as the logic writes it.
    PartText {
        objectName: "Risultato"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontLarge
    }
}
