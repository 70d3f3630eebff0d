import QtQuick
import Proporzioni

// The shape of one node of a maths tree, as MathNode loads it for the
// node's kind: the node's data, and the room it takes with its maths axis
// (from the top to the height of a fraction bar or a minus), on which the
// items of one line of maths are set level.
Item {
    property var tree: ({})
    property real pixelSize: Theme.fontBody
    property color color: Theme.text
    // Fractions inside a fraction are set smaller, as in print.
    property int depth: 0
    property real axis: implicitHeight / 2

    readonly property var parts: tree && tree.children ? tree.children : []
    readonly property real em: pixelSize
    // The strokes: a fraction bar, a radical's lines.
    readonly property real rule: Math.max(1, Math.round(pixelSize * 0.075))
}
