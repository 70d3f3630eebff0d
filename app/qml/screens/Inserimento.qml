import QtQuick
import QtQuick.Layouts
import Proporzioni

// The keypad: the display with its clear and erase keys, then the fifteen
// keys, which fill the room down to the banner, within thumb reach. A window
// wider than tall puts the keys beside the display. On a desktop the keys
// the screen's state gives run its controls: the keypad table's keyboard
// keys type on it (the digits, ".", "/", "r" for √, "-" for +/-, Enter for
// →, Backspace for ⌫), Delete clears as C does and Escape goes back as ←
// does. The display has the focus, so that keys type on it and Enter is →;
// a screen reader reads it as the slot it fills ("b: 9"), and hears it as
// it changes under every key, pressed or typed.
ScreenPage {

    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: Theme.wide ? 2 : 1
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gapLarge

        RowLayout {
            Layout.fillWidth: true
            // Beside the keys, level with their middle.
            Layout.alignment: Theme.wide ? Qt.AlignVCenter : Qt.AlignTop
            Layout.preferredWidth: 1
            spacing: Theme.gap
            Card {
                Layout.fillWidth: true
                implicitHeight: Math.max(Theme.keyHeight, display.implicitHeight + 2 * Theme.gap)
                PartText {
                    id: display
                    objectName: "Valore_schermo"
                    tidy: false
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    anchors.rightMargin: Theme.gapLarge
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.fontDisplay
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.fontBody
                    wrapMode: Text.NoWrap
                    Accessible.name: ScreenState.value.parts?.Valore_schermo?.words ?? ""
                    Accessible.ignored: false
                }
                Announcement {
                    part: "Valore_schermo"
                }
            }
            TapButton {
                control: "cancella"
                caption: "cancella_testo"
                captionSize: Theme.fontTitle
                implicitHeight: Theme.keyHeight
                Layout.preferredWidth: Theme.keyHeight
            }
            TapButton {
                control: "tasto_cancella_ultimo"
                caption: "tasto_cancella_ultimo_testo"
                captionSize: Theme.fontTitle
                implicitHeight: Theme.keyHeight
                Layout.preferredWidth: Theme.keyHeight
            }
        }

        // The keys in the layout's order, three to a row, sharing the height.
        GridLayout {
            objectName: "tasti"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Repeater {
                model: QmlBridge.controls("tasti")
                TapButton {
                    required property var modelData
                    control: modelData.control
                    caption: modelData.caption
                    kind: control === "tasto_invio" ? "primary" : "secondary"
                    captionSize: Theme.fontTitle
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: Theme.keyHeight
                    Layout.preferredHeight: Theme.keyHeight
                    Layout.maximumHeight: Theme.keyHeight * 2
                }
            }
        }
    }
}
