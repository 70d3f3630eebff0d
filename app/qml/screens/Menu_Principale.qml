import QtQuick
import QtQuick.Layouts
import Proporzioni

ScreenPage {
    hasBack: false
    hasSettings: true
    titleName: ""
    primaryControl: "risolutore"

    PartText {
        objectName: "titolo"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapLarge * 2
        Layout.bottomMargin: Theme.gapLarge
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTitle * 1.25
        font.bold: true
        color: Theme.primary
        Accessible.role: Accessible.Heading
    }
    PartText {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gapLarge
        horizontalAlignment: Text.AlignHCenter
        value: "a : b = c : d"
        font.pixelSize: Theme.fontLarge
        color: Theme.textMuted
    }
    TapButton {
        control: "risolutore"
        caption: "risolutore_testo"
        kind: "primary"
        Layout.fillWidth: true
    }
    TapButton {
        control: "verificatore"
        caption: "verificatore_testo"
        Layout.fillWidth: true
    }
    TapButton {
        control: "teoria"
        caption: "teoria_testo"
        Layout.fillWidth: true
    }
}
