import QtQuick
import QtQuick.Layouts
import Proporzioni

// The two steps of the solution, each numbered, its sentence over its
// formula drawn as in a textbook; on a wide window side by side, sentences
// level with sentences and formulas with formulas. The share control sits
// beside the way back to the result.
ScreenPage {

    // The step's number in a badge, then its sentence.
    component Comment: RowLayout {
        id: comment
        property string number
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignBottom
        spacing: Theme.gap
        // As tall as the sentence's line at most, so that a sentence of one
        // line makes the step no taller; the badge may stand out by a hair.
        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: Theme.stepBadge
            implicitHeight: Math.min(Theme.stepBadge, sentence.implicitHeight)
            Accessible.ignored: true
            Rectangle {
                anchors.centerIn: parent
                width: Theme.stepBadge
                height: Theme.stepBadge
                radius: width / 2
                color: Theme.primary
                Text {
                    anchors.centerIn: parent
                    text: comment.number
                    color: Theme.primaryInk
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
            }
        }
        PartText {
            id: sentence
            objectName: "Commento_" + comment.number
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            font.bold: true
        }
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
        Comment { number: "1" }
        Formula {
            number: "1"
            Layout.bottomMargin: parent.sideBySide ? 0 : Theme.gapLarge
        }
        Comment { number: "2" }
        Formula { number: "2" }
    }
    Spacer {}
    // Share beside the way back, so that neither costs the steps room.
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        ShareButton {}
        TapButton {
            control: "risultato"
            caption: "risultato_testo"
            kind: "primary"
            Layout.fillWidth: true
        }
    }
}
