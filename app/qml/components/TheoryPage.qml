import QtQuick
import QtQuick.Layouts
import Proporzioni

// A theory page: three steps, each a sentence and its formula set as in a
// textbook (built up), side by side on a window wider than tall. Both
// theory screens are one; their layouts give the texts.
ScreenPage {
    primaryControl: "indietro"

    component Step: ColumnLayout {
        id: step
        property string number
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        PartText {
            objectName: "passo_" + step.number
            Layout.fillWidth: true
            font.bold: true
        }
        Card {
            Layout.fillWidth: true
            implicitHeight: formula.implicitHeight + 2 * Theme.gapLarge
            MathLabel {
                id: formula
                objectName: "formula_" + step.number
                anchors.fill: parent
                anchors.margins: Theme.gapLarge
                pixelSize: Theme.fontResult
            }
        }
    }

    Spacer {}
    GridLayout {
        Layout.fillWidth: true
        columns: Theme.wide ? 3 : 1
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gapLarge * 1.5
        Step { number: "1" }
        Step { number: "2" }
        Step { number: "3" }
    }
    Spacer {}
}
