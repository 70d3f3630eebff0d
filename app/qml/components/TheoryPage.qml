import QtQuick
import QtQuick.Layouts
import Proporzioni

// A theory page: three steps, each a sentence and its formula. Both
// theory screens are one; their layouts give the texts.
ScreenPage {
    primaryControl: "indietro"

    component Step: ColumnLayout {
        id: step
        property string number
        spacing: Theme.gap
        Layout.fillWidth: true
        PartText {
            objectName: "passo_" + step.number
            Layout.fillWidth: true
            font.bold: true
        }
        Card {
            Layout.fillWidth: true
            implicitHeight: formula.implicitHeight + 2 * Theme.gapLarge
            PartText {
                id: formula
                objectName: "formula_" + step.number
                lines: true
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: Theme.gapLarge
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontLarge
                lineHeight: 1.4
            }
        }
    }

    Step { number: "1" }
    Step { number: "2" }
    Step { number: "3" }
}
