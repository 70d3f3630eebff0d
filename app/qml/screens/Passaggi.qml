import QtQuick
import QtQuick.Layouts
import Proporzioni

ScreenPage {
    primaryControl: "risultato"

    component Step: ColumnLayout {
        id: step
        property string number
        spacing: Theme.gap
        Layout.fillWidth: true
        PartText {
            objectName: "Commento_" + step.number
            Layout.fillWidth: true
            font.bold: true
        }
        Card {
            Layout.fillWidth: true
            implicitHeight: lines.shownHeight + 2 * Theme.gapLarge
            FractionView {
                id: lines
                anchors.centerIn: parent
                maxWidth: parent.width - 2 * Theme.gapLarge
                pixelSize: Theme.fontLarge
                numeratorName: "Numeratore_" + step.number
                centralName: "Centrale_" + step.number
                denominatorName: "Denominatore_" + step.number
            }
        }
    }

    PartText {
        objectName: "Proporzione"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontLarge
        color: Theme.textMuted
    }
    Step { number: "1" }
    Step { number: "2" }
    TapButton {
        control: "risultato"
        caption: "risultato_testo"
        kind: "primary"
        Layout.fillWidth: true
    }
}
