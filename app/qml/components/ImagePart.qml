import QtQuick
import Proporzioni

// An image of the layout: the logic sets its tint. The view on display is
// drawn more opaque than the other one, so the more opaque tint is drawn
// as the selected segment.
Rectangle {
    property color tint: "transparent"
    // The result screen tints the view on display at an alpha of 240 / 255
    // (0.94) and the other at 175 / 255 (0.69): 0.8 lies between the two,
    // well clear of either, and "transparent" (no tint yet) is neither.
    readonly property bool selected: tint.a > 0.8
    radius: Theme.radius
    color: selected ? Theme.primary : Theme.surfaceAlt
    border.width: selected ? 0 : 1
    border.color: Theme.border
}
