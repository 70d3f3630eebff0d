import QtQuick
import QtQuick.Layouts
import Proporzioni

ScreenPage {
    TapButton {
        control: "consenso"
        caption: "Annunci_personalizzati"
        kind: "list"
        Layout.fillWidth: true
    }
    TapButton {
        control: "lingua"
        caption: "lingua_testo"
        kind: "list"
        Layout.fillWidth: true
    }
    TapButton {
        control: "report"
        caption: "report_testo"
        kind: "list"
        Layout.fillWidth: true
    }
    TapButton {
        control: "le_nostre_app"
        caption: "le_nostre_app_testo"
        kind: "list"
        Layout.fillWidth: true
    }
    TapButton {
        control: "privacy"
        caption: "privacy_testo"
        kind: "list"
        Layout.fillWidth: true
    }
    TapButton {
        control: "contatti"
        caption: "contatti_testo"
        kind: "list"
        Layout.fillWidth: true
    }
}
