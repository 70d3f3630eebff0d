import QtQuick
import Proporzioni

// The ring around a control while it has the keyboard's focus, clear of
// the control by a gap so that it reads on a filled button as on a plain one.
Rectangle {
    readonly property int outset: Theme.focusGap + Theme.focusWidth
    visible: parent !== null && parent.activeFocus
    anchors.fill: parent
    anchors.margins: -outset
    radius: Theme.radius + outset
    color: "transparent"
    border.width: Theme.focusWidth
    border.color: Theme.focus
}
