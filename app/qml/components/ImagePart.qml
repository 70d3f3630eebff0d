import QtQuick
import Proporzioni

// An image of the layout: the logic sets its tint, and the screen's state
// says whether its view is the one on display, which is drawn as the chosen
// segment: raised on the switch's track, outlined.
Rectangle {
    property color tint: "transparent"
    property bool selected: false
    radius: Theme.radius
    color: selected ? Theme.surface : Theme.surfaceAlt
    border.width: selected ? 2 : 0
    border.color: Theme.primary
}
