import QtQuick
import Proporzioni

// An image of the layout: the logic sets its tint. The view on display is
// drawn more opaque than the other one, so the more opaque tint is drawn
// as the selected segment.
Rectangle {
    property color tint: "transparent"
    readonly property bool selected: tint.a > 0.8
    radius: Theme.radius
    color: selected ? Theme.primary : Theme.surfaceAlt
    border.width: selected ? 0 : 1
    border.color: Theme.border
}
