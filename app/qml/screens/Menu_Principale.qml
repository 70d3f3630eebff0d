import QtQuick
import QtQuick.Layouts
import Proporzioni

// The main menu: the app's name over its proportion, and the three ways in
// within thumb reach; side by side when the window is wider than tall.
ScreenPage {
    hasBack: false
    hasSettings: true
    titleName: ""
    primaryControl: "risolutore"

    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: Theme.wide ? 2 : 1
        columnSpacing: Theme.gapLarge * 2
        rowSpacing: Theme.gapLarge

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: Theme.gapLarge
            Spacer {}
            // The app's motto in the interface's type: the maths type loads
            // with the first screen that sets maths, not at start-up.
            PartText {
                Layout.fillWidth: true
                value: "a : b = c : d"
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontDisplay
                color: Theme.textMuted
            }
            PartText {
                objectName: "titolo"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle * 1.25
                font.bold: true
                // One line, drawn smaller where a language's title is long.
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontLarge
                color: Theme.primary
                Accessible.role: Accessible.Heading
            }
            Spacer {}
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: Theme.wide
            Layout.preferredWidth: 1
            spacing: Theme.gapLarge
            Spacer { visible: Theme.wide }
            TapButton {
                control: "risolutore"
                caption: "risolutore_testo"
                kind: "primary"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.rowHeight
            }
            TapButton {
                control: "verificatore"
                caption: "verificatore_testo"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.rowHeight
            }
            TapButton {
                control: "teoria"
                caption: "teoria_testo"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.rowHeight
            }
            Spacer { visible: Theme.wide }
        }
    }
}
