import QtQuick
import QtQuick.Layouts
import Proporzioni

// The two solvers, each shown with the proportion it solves, and the
// history under them.
ScreenPage {
    hasSettings: true

    Spacer {}
    PartText {
        objectName: "sottotitolo"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
    }
    GridLayout {
        Layout.fillWidth: true
        columns: Theme.wide ? 2 : 1
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gapLarge
        ChoiceButton {
            control: "classica"
            caption: "classica_testo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: Theme.choiceHeight
        }
        ChoiceButton {
            control: "continua"
            caption: "continua_testo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: Theme.choiceHeight
        }
    }
    Spacer {}
    // The solves already made, to reopen one.
    TapButton {
        control: "cronologia"
        caption: "cronologia_testo"
        Layout.fillWidth: true
    }
}
