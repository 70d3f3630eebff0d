import QtQuick
import QtQuick.Layouts
import Proporzioni

// A theory page: three steps, each a sentence over its formula set as in a
// textbook (built up); on a window wider than tall side by side, sentences
// level with sentences and formulas with formulas. Both theory screens are
// one; their layouts give the texts.
ScreenPage {

    component Sentence: PartText {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignBottom
        font.bold: true
    }
    component Formula: Card {
        id: card
        property string number
        Layout.fillWidth: true
        // Side by side, the three as tall as the tallest.
        Layout.fillHeight: Theme.wide
        Layout.preferredWidth: 1
        implicitHeight: formula.implicitHeight + 2 * Theme.gapLarge
        MathLabel {
            id: formula
            objectName: "formula_" + card.number
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            pixelSize: Theme.fontResult
        }
    }

    Spacer {}
    GridLayout {
        Layout.fillWidth: true
        flow: GridLayout.TopToBottom
        rows: Theme.wide ? 2 : 6
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gap
        Sentence { objectName: "passo_1" }
        Formula {
            number: "1"
            Layout.bottomMargin: Theme.wide ? 0 : Theme.gapLarge
        }
        Sentence { objectName: "passo_2" }
        Formula {
            number: "2"
            Layout.bottomMargin: Theme.wide ? 0 : Theme.gapLarge
        }
        Sentence { objectName: "passo_3" }
        Formula { number: "3" }
    }
    Spacer {}
}
