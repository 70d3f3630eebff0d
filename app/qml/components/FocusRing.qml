import QtQuick
import Proporzioni

// The ring around a control while it has the keyboard's focus, clear of
// the control by a gap so that it reads on a filled button as on a plain one.
// Made only while the control has the focus: most controls never have it,
// and a hidden ring would still be built with every screen and looked at
// for the first frame.
Loader {
    anchors.fill: parent
    active: parent !== null && parent.activeFocus
    sourceComponent: Rectangle {
        readonly property int outset: Theme.focusGap + Theme.focusWidth
        anchors.fill: parent
        anchors.margins: -outset
        radius: Theme.radius + outset
        color: "transparent"
        border.width: Theme.focusWidth
        border.color: Theme.focus
    }
}
