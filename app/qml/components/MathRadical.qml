import QtQuick
import Proporzioni

// A radical drawn in strokes, as tall as its radicand: the coefficient
// before it, the index in its crook, a short rise, the down stroke, the
// long up stroke and the vinculum over the radicand.
MathBox {
    id: box
    readonly property bool hasCoefficient: parts.length === 2
    readonly property real gap: em * 0.12
    readonly property real high: radicand.implicitHeight + gap + rule
    readonly property real signWidth: Math.max(em * 0.55, high * 0.3)
    readonly property real signX: (hasCoefficient ? coefficient.implicitWidth + em * 0.08 : 0)
                                  + Math.max(0, index.implicitWidth - signWidth * 0.4)
    readonly property real radicalAxis: gap + rule + radicand.axis
    // How far the radical sits below the coefficient's top, when that is higher.
    readonly property real drop: axis - radicalAxis
    readonly property point origin: Qt.point(signX, drop)
    axis: Math.max(radicalAxis, hasCoefficient ? coefficient.axis : 0)
    implicitWidth: signX + signWidth + em * 0.14 + radicand.implicitWidth
    implicitHeight: drop + Math.max(high, hasCoefficient
                                    ? coefficient.implicitHeight - coefficient.axis + radicalAxis : 0)

    // A straight stroke from (x1, y1) to (x2, y2), from the sign's origin.
    component Stroke: Rectangle {
        property real x1
        property real y1
        property real x2
        property real y2
        property point origin
        x: origin.x + (x1 + x2) / 2 - width / 2
        y: origin.y + (y1 + y2) / 2 - height / 2
        // Long enough to close the joins with its neighbours.
        width: Math.hypot(x2 - x1, y2 - y1) + height
        rotation: Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI
        antialiasing: true
    }

    MathChild {
        id: coefficient
        active: box.hasCoefficient
        tree: box.hasCoefficient ? box.parts[0] : ({})
        size: box.pixelSize
        ink: box.color
        depth: box.depth
        y: box.axis - axis
    }
    Text {
        id: index
        visible: box.tree && box.tree.index > 2
        text: visible ? String(box.tree.index) : ""
        color: box.color
        font.family: Theme.mathFontFamily
        font.pixelSize: box.pixelSize * 0.55
        x: box.signX + box.signWidth * 0.4 - implicitWidth
        y: box.drop + box.high * 0.58 - implicitHeight
    }
    Stroke {
        origin: box.origin
        height: box.rule
        color: box.color
        x1: 0
        y1: box.high * 0.62
        x2: box.signWidth * 0.2
        y2: box.high * 0.52
    }
    Stroke {
        origin: box.origin
        height: box.rule * 1.6
        color: box.color
        x1: box.signWidth * 0.2
        y1: box.high * 0.52
        x2: box.signWidth * 0.48
        y2: box.high - box.rule
    }
    Stroke {
        origin: box.origin
        height: box.rule
        color: box.color
        x1: box.signWidth * 0.48
        y1: box.high - box.rule
        x2: box.signWidth
        y2: box.rule / 2
    }
    Rectangle {
        x: box.signX + box.signWidth
        y: box.drop
        width: box.implicitWidth - x
        height: box.rule
        color: box.color
    }
    MathChild {
        id: radicand
        tree: box.parts[box.parts.length - 1]
        size: box.pixelSize
        ink: box.color
        depth: box.depth
        x: box.signX + box.signWidth + box.em * 0.06
        y: box.drop + box.gap + box.rule
    }
}
