import QtQuick
import QtQuick.Layouts
import Proporzioni

// The two theory pages, each shown with the proportion it explains.
ScreenPage {
    hasSettings: true

    Spacer {}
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
}
