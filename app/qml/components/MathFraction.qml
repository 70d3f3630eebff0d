import QtQuick
import Proporzioni

// A fraction built up: the numerator centred over the bar, the denominator
// under it, the bar a little wider than both.
MathBox {
    id: box
    readonly property real gap: em * 0.14
    readonly property real pad: em * 0.12
    axis: top.implicitHeight + gap + rule / 2
    implicitWidth: Math.max(top.implicitWidth, bottom.implicitWidth) + 2 * pad
    implicitHeight: top.implicitHeight + bottom.implicitHeight + 2 * gap + rule
    MathChild {
        id: top
        tree: box.parts[0]
        size: box.depth > 0 ? box.pixelSize * 0.8 : box.pixelSize
        ink: box.color
        depth: box.depth + 1
        x: (box.width - implicitWidth) / 2
    }
    Rectangle {
        y: top.implicitHeight + box.gap
        width: box.width
        height: box.rule
        color: box.color
    }
    MathChild {
        id: bottom
        tree: box.parts[1]
        size: top.size
        ink: box.color
        depth: box.depth + 1
        x: (box.width - implicitWidth) / 2
        y: top.implicitHeight + 2 * box.gap + box.rule
    }
}
