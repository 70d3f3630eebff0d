import QtQuick
import Proporzioni

// One entry of the history: the proportion as it was typed over what came
// of it (x, a message or a verdict), both drawn as maths on a row that
// reopens the entry's board when tapped. A long proportion is drawn
// smaller to fit. A screen reader hears the two in words, one after the
// other ("x is to 9 as 12 is to 30, x equals 18 over 5"), as the screen's
// state names the row's control. A check's verdict is coloured as the
// checker colours it.
Item {
    id: entry
    // The names the layout gives the row's group, its control and its two
    // labels (the proportion captions the control).
    property string group
    property string control
    property string proportion
    property string result
    // Whether the row shows, as the screen's state says (a list's row is
    // made as it comes into view, after the screen was built).
    property bool shown: true
    // A check's verdict ("correct", "wrong", "impossible"), else "".
    property string verdict

    objectName: group
    visible: shown
    implicitHeight: shown ? row.implicitHeight : 0

    TapButton {
        id: row
        anchors.fill: parent
        control: entry.control
        kind: "list"
        implicitHeight: Math.max(Theme.rowHeight, lines.implicitHeight + 2 * Theme.gap)

        Column {
            id: lines
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: row.padding
            anchors.rightMargin: row.padding
            spacing: Theme.gap / 2
            MathLabel {
                id: typed
                objectName: entry.proportion
                width: lines.width
                height: implicitHeight
                horizontalAlignment: Text.AlignLeft
                pixelSize: Theme.fontBody
                color: Theme.textMuted
                Accessible.ignored: true
            }
            MathLabel {
                id: outcome
                objectName: entry.result
                width: lines.width
                height: implicitHeight
                horizontalAlignment: Text.AlignLeft
                pixelSize: Theme.fontLarge
                color: entry.verdict === "correct" ? Theme.correct
                       : entry.verdict === "wrong" ? Theme.wrong
                       : entry.verdict === "impossible" ? Theme.impossible : row.inkColor
                Accessible.ignored: true
            }
        }
    }
}
