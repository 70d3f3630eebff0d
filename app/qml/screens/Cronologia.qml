import QtQuick
import QtQuick.Layouts
import Proporzioni

// The history: its entries newest first, each a row that reopens its
// board (two to a row on a window wider than tall), and at the foot, within thumb reach, the control that clears it,
// which asks first in its place. While there is nothing, it says so in the
// middle of the screen. The question, and the emptiness a clearing leaves,
// are said to a screen reader as they come (the screen's state announces
// them); the focus goes to the answer
// that keeps everything, and back to the control that asked.
ScreenPage {
    id: page
    reusable: false
    focusAfter: lost => lost.control === "svuota_cronologia" ? keep
                        : lost.control === "annulla_svuota" && clear.visible ? clear : null

    // What the logic shows in place of what it hid comes into view.
    function showWhenShown(item) {
        if (item.visible) page.reveal(item)
        else if (page.revealing === item) page.revealing = null
    }

    Item {
        id: empty
        objectName: "Cronologia_vuota"
        onVisibleChanged: page.showWhenShown(empty)
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: nothing.implicitHeight
        PartText {
            id: nothing
            objectName: "vuota_testo"
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
        }
        Announcement {
            part: "vuota_testo"
        }
    }
    // Two to a row on a window wider than tall, in reading order.
    GridLayout {
        objectName: "voci"
        Layout.fillWidth: true
        columns: Theme.wide ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        // A row for each entry the history holds as the screen opens (their
        // number only falls while it is up).
        Repeater {
            model: QmlBridge.historyRows()
            HistoryEntry {
                required property var modelData
                group: modelData.group
                control: modelData.control
                proportion: modelData.caption
                result: modelData.result
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
            }
        }
    }
    Spacer {}
    Item {
        objectName: "Azioni_cronologia"
        Layout.fillWidth: true
        implicitHeight: clear.implicitHeight
        TapButton {
            id: clear
            width: parent.width
            control: "svuota_cronologia"
            caption: "svuota_cronologia_testo"
        }
    }
    Card {
        id: confirmation
        objectName: "Conferma"
        onVisibleChanged: page.showWhenShown(confirmation)
        Layout.fillWidth: true
        implicitHeight: asking.implicitHeight + 2 * Theme.gapLarge
        border.color: Theme.wrong
        ColumnLayout {
            id: asking
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            spacing: Theme.gapLarge
            PartText {
                id: question
                objectName: "conferma_domanda"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
            }
            GridLayout {
                Layout.fillWidth: true
                columns: Theme.wide || Theme.viewWidth >= 600 ? 2 : 1
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap
                TapButton {
                    control: "conferma_svuota"
                    caption: "conferma_svuota_testo"
                    kind: "primary"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                TapButton {
                    id: keep
                    control: "annulla_svuota"
                    caption: "annulla_svuota_testo"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
        Announcement {
            part: "conferma_domanda"
        }
    }
}
