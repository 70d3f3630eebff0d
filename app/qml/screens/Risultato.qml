import QtQuick
import QtQuick.Layouts
import Proporzioni

// The result: the proportion and x drawn as in a textbook (and, after a
// continued proportion, the other root), then the two views, the share
// control and the steps within thumb reach. The result's card keeps its size
// whichever view it shows, so the controls never move when the view
// changes; side by side when the window is wider than tall. The answer has
// the focus as the screen opens, so that a screen reader says it first, and
// says it again as the view changes.
ScreenPage {
    id: page
    // Side by side only where half the window still holds a long x (a
    // fifteen-digit decimal with its exponent) at a readable size.
    readonly property bool sideBySide: Theme.wide && Theme.viewWidth >= 600

    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: page.sideBySide ? 2 : 1
        columnSpacing: Theme.gapLarge * 2
        rowSpacing: Theme.gapLarge

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: Theme.gapLarge
            Spacer {}
            MathLabel {
                objectName: "Proporzione"
                Layout.fillWidth: true
                pixelSize: Theme.fontLarge
                color: Theme.textMuted
            }
            Card {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.resultHeight
                FractionView {
                    anchors.fill: parent
                    anchors.margins: Theme.gapLarge
                    pixelSize: Theme.fontDisplay
                    numeratorName: "x1_numeratore"
                    centralName: "x1_centrale"
                    denominatorName: "x1_denominatore"
                }
                Announcement {
                    part: "x1_centrale"
                }
            }
            // A continued proportion's other root, under its answer.
            MathLabel {
                objectName: "Altra_radice"
                visible: value !== ""
                Layout.fillWidth: true
                pixelSize: Theme.fontBody
                color: Theme.textMuted
            }
            Spacer {}
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: page.sideBySide
            Layout.preferredWidth: 1
            spacing: Theme.gapLarge
            Spacer { visible: page.sideBySide }
            // The two views, one chosen: a segmented switch, drawn unlike
            // the action under it.
            Rectangle {
                objectName: "Pulsanti_risultati"
                Layout.fillWidth: true
                implicitHeight: views.implicitHeight + 8
                radius: Theme.radius + 4
                color: Theme.surfaceAlt
                border.width: 1
                border.color: Theme.border
                RowLayout {
                    id: views
                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: 4
                    ViewToggle {
                        control: "risultati_interi"
                        caption: "interi_testo"
                        image: "Immagine_risultati_interi"
                    }
                    ViewToggle {
                        control: "risultati_decimali"
                        caption: "decimali_testo"
                        image: "Immagine_risultati_decimali"
                    }
                }
            }
            // Share beside the steps, so that neither costs the answer room.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                ShareButton {}
                TapButton {
                    control: "passaggi"
                    caption: "passaggi_testo"
                    kind: "primary"
                    Layout.fillWidth: true
                }
            }
            Spacer { visible: page.sideBySide }
        }
    }
}
