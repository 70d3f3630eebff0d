import QtQuick
import QtQuick.Layouts
import Proporzioni

// The two steps of the solution, each its sentence over its formula drawn
// as in a textbook; on a wide window side by side, sentences level with
// sentences and formulas with formulas.
ScreenPage {

    component Comment: PartText {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignBottom
        font.bold: true
    }
    component Formula: Card {
        id: card
        property string number
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.stepHeight
        FractionView {
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            pixelSize: Theme.fontTitle
            numeratorName: "Numeratore_" + card.number
            centralName: "Centrale_" + card.number
            denominatorName: "Denominatore_" + card.number
        }
    }

    Spacer {}
    MathLabel {
        objectName: "Proporzione"
        Layout.fillWidth: true
        pixelSize: Theme.fontLarge
        color: Theme.textMuted
    }
    GridLayout {
        readonly property bool sideBySide: Theme.viewWidth >= 700
        Layout.fillWidth: true
        flow: GridLayout.TopToBottom
        rows: sideBySide ? 2 : 4
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gap
        Comment { objectName: "Commento_1" }
        Formula {
            number: "1"
            Layout.bottomMargin: parent.sideBySide ? 0 : Theme.gapLarge
        }
        Comment { objectName: "Commento_2" }
        Formula { number: "2" }
    }
    Spacer {}
    TapButton {
        control: "risultato"
        caption: "risultato_testo"
        kind: "primary"
        Layout.fillWidth: true
    }
}
