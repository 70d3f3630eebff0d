import QtQuick
import QtQuick.Layouts
import Proporzioni

// The settings: the app's own (consent, language, report), then the links
// to the web; side by side on a window wider than tall.
ScreenPage {
    GridLayout {
        Layout.fillWidth: true
        columns: Theme.wide ? 2 : 1
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gapLarge * 2

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap
            TapButton {
                control: "consenso"
                caption: "Annunci_personalizzati"
                kind: "list"
                trailing: "›"
                Layout.fillWidth: true
            }
            TapButton {
                control: "lingua"
                caption: "lingua_testo"
                kind: "list"
                trailing: "›"
                Layout.fillWidth: true
            }
            TapButton {
                control: "report"
                caption: "report_testo"
                kind: "list"
                trailing: "›"
                Layout.fillWidth: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap
            TapButton {
                control: "le_nostre_app"
                caption: "le_nostre_app_testo"
                kind: "list"
                trailing: "↗"
                Layout.fillWidth: true
            }
            TapButton {
                control: "privacy"
                caption: "privacy_testo"
                kind: "list"
                trailing: "↗"
                Layout.fillWidth: true
            }
            TapButton {
                control: "contatti"
                caption: "contatti_testo"
                kind: "list"
                trailing: "↗"
                Layout.fillWidth: true
            }
        }
    }
    Spacer {}
}
