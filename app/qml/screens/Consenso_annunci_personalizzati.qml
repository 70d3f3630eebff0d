import QtQuick
import QtQuick.Layouts
import Proporzioni

// The consent question: both answers weigh the same.
ScreenPage {
    hasBack: false
    titleName: ""

    PartText {
        objectName: "titolo"
        Layout.fillWidth: true
        font.pixelSize: Theme.fontLarge
        font.bold: true
        Accessible.role: Accessible.Heading
    }
    PartText {
        objectName: "finalita"
        tidy: false
        Layout.fillWidth: true
    }
    PartText {
        objectName: "spiegazione"
        tidy: false
        Layout.fillWidth: true
        color: Theme.textMuted
    }
    Spacer {}
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        TapButton {
            control: "nega"
            caption: "nega_testo"
            kind: "primary"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        TapButton {
            control: "acconsenti"
            caption: "acconsenti_testo"
            kind: "primary"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
}
