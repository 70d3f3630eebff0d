import QtQuick
import Proporzioni

// A surface that sets one thing apart: a result, a step, a formula, the display.
Rectangle {
    radius: Theme.radius
    color: Theme.surface
    border.width: 1
    border.color: Theme.border
}
