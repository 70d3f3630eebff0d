import QtQuick
import Proporzioni

// An image of the layout: the logic sets its tint. The view on display is
// drawn more opaque than the other one, so the more opaque tint is drawn
// as the chosen segment: raised on the switch's track, outlined.
Rectangle {
    property color tint: "transparent"
    // The result screen tints the view on display at an alpha of 240 / 255
    // (0.94) and the other at 175 / 255 (0.69): 0.8 lies between the two,
    // well clear of either, and "transparent" (no tint yet) is neither.
    readonly property bool selected: tint.a > 0.8
    radius: Theme.radius
    color: selected ? Theme.surface : Theme.surfaceAlt
    border.width: selected ? 2 : 0
    border.color: Theme.primary
}
