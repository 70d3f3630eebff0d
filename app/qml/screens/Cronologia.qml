import QtQuick
import QtQuick.Layouts
import Proporzioni

// The history: its entries newest first, each a row that reopens its
// board (two to a row on a window wider than tall), and at the foot, within
// thumb reach, the control that clears it,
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

    // One entry of a line of the list, by its layout names and its row in
    // the state.
    component Cell: HistoryEntry {
        property var names: null
        property var row: null
        shown: names !== null && (ScreenState.value.parts?.[names.group]?.visible ?? false)
        group: names ? names.group : ""
        control: names ? names.control : ""
        proportion: names ? names.caption : ""
        result: names ? names.result : ""
        verdict: row && row.verdict ? row.verdict : ""
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }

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
    // The entries, two to a line on a window wider than tall, in reading
    // order, in a list of their own between the title and the clearing
    // control: it makes only the lines in view (and a screen's worth around
    // them), so a full history opens as fast as a short one.
    ListView {
        id: list
        objectName: "voci"
        // The rows the history holds as the screen opens, by their layout
        // names (their number only falls while it is up).
        readonly property var rows: QmlBridge.historyRows()
        readonly property int perLine: Theme.wide ? 2 : 1
        Layout.fillWidth: true
        Layout.fillHeight: true
        // It takes the room the screen leaves, never more than its rows
        // need, so the page itself never scrolls the whole list.
        // At least one line whole, so that a short window scrolls the page
        // rather than cut the row that has the focus.
        readonly property real lineHeight: count > 0 ? (contentHeight + spacing) / count - spacing : 0
        Layout.minimumHeight: lineHeight + 2 * ring
        Layout.preferredHeight: Layout.minimumHeight
        Layout.maximumHeight: Math.max(contentHeight + 2 * ring, Layout.minimumHeight)
        // A short list starts under the title, as a list does: what it
        // leaves goes below it, down to the clearing control.
        Layout.alignment: Qt.AlignTop
        // Room inside the clip for a focused row's ring.
        readonly property int ring: Theme.focusGap + Theme.focusWidth
        leftMargin: ring
        rightMargin: ring
        topMargin: ring
        bottomMargin: ring
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: Theme.gap
        cacheBuffer: Math.max(0, height)
        model: Math.ceil(rows.length / perLine)
        // Tab reaches a row at the list's edge: its line comes into view.
        readonly property Item focusedItem: visible ? Window.activeFocusItem : null
        onFocusedItemChanged: {
            for (let it = focusedItem; it; it = it.parent) {
                if (it.parent === contentItem) {
                    showLine(it)
                    return
                }
            }
        }
        // Brings a line whole into view, its focus ring too.
        function showLine(item) {
            const top = item.y - ring
            const bottom = item.y + item.height + ring
            if (top < contentY) contentY = top
            else if (bottom > contentY + height) contentY = bottom - height
        }
        delegate: RowLayout {
            id: line
            required property int index
            // The list, as its delegates reach it.
            readonly property var view: ListView.view
            // A line's entries, by their layout names and their rows in the state.
            function names(column) {
                return line.view.rows[line.index * line.view.perLine + column] ?? null
            }
            function row(column) {
                return ScreenState.value.rows?.[line.index * line.view.perLine + column] ?? null
            }
            width: view.width - 2 * view.ring
            spacing: Theme.gap

            Cell {
                names: line.names(0)
                row: line.row(0)
            }
            // A second entry only on a line of two that has one.
            Loader {
                id: second
                active: line.view.perLine > 1 && line.names(1) !== null
                visible: active
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                sourceComponent: Cell {}
                Binding {
                    target: second.item
                    property: "names"
                    value: line.names(1)
                    when: second.item !== null
                }
                Binding {
                    target: second.item
                    property: "row"
                    value: line.row(1)
                    when: second.item !== null
                }
            }
            // The place of a second entry stays free on a line that has none.
            Item {
                visible: line.view.perLine > 1 && line.names(1) === null
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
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
