import QtQuick
import QtQuick.Layouts
import Proporzioni

// The settings: the app's own (consent, language, report) at the top, the
// links to the web at the foot; side by side on a window wider than tall.
ScreenPage {
    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: Theme.wide ? 2 : 1
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gapLarge * 2

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap
            ListButton {
                control: "consenso"
                caption: "Annunci_personalizzati"
                trailing: "›"
                Layout.fillWidth: true
            }
            ListButton {
                control: "lingua"
                caption: "lingua_testo"
                trailing: "›"
                Layout.fillWidth: true
            }
            ListButton {
                control: "report"
                caption: "report_testo"
                trailing: "›"
                Layout.fillWidth: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: Theme.gap
            Spacer { visible: !Theme.wide }
            ListButton {
                control: "le_nostre_app"
                caption: "le_nostre_app_testo"
                trailing: "↗"
                Layout.fillWidth: true
            }
            ListButton {
                control: "privacy"
                caption: "privacy_testo"
                trailing: "↗"
                Layout.fillWidth: true
            }
            ListButton {
                control: "contatti"
                caption: "contatti_testo"
                trailing: "↗"
                Layout.fillWidth: true
            }
            Spacer { visible: Theme.wide }
        }
    }
}
