import QtQuick
import QtQuick.Layouts
import Proporzioni

// The keypad: the display and its clear key, then the fifteen keys. A
// landscape window puts the keys beside the display. On a desktop the
// digits, ".", "/", "r" (√), "-" (+/-), Enter (→), Backspace (back) and
// Delete or Escape (clear) type on it.
ScreenPage {
    id: page
    backControl: "cancella"
    primaryControl: "tasto_invio"
    keys: ({
        "0": "tasto_0", "1": "tasto_1", "2": "tasto_2", "3": "tasto_3", "4": "tasto_4",
        "5": "tasto_5", "6": "tasto_6", "7": "tasto_7", "8": "tasto_8", "9": "tasto_9",
        ".": "tasto_punto", "/": "tasto_frazione", "r": "tasto_radice", "-": "tasto_segno",
        ["key:" + Qt.Key_Backspace]: "indietro", ["key:" + Qt.Key_Delete]: "cancella"
    })
    readonly property bool wide: Theme.viewWidth > Theme.viewHeight

    GridLayout {
        Layout.fillWidth: true
        columns: page.wide ? 2 : 1
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gapLarge

        RowLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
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
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.fontDisplay
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.fontBody
                    wrapMode: Text.NoWrap
                }
            }
            TapButton {
                control: "cancella"
                caption: "cancella_testo"
                implicitHeight: Theme.keyHeight
                Layout.preferredWidth: Theme.keyHeight
            }
        }

        // The keys in the layout's order, three to a row.
        GridLayout {
            objectName: "tasti"
            Layout.fillWidth: true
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
                    captionSize: Theme.fontLarge
                    implicitHeight: Theme.keyHeight
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }
}
