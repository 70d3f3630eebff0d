import QtQuick

// A child of a maths node, drawn by MathNode in its parent's shape.
Loader {
    id: child
    property var tree
    property real size
    property color ink
    property int depth
    // The room before it on a line, in ems.
    property real before
    readonly property MathNode drawn: item as MathNode
    readonly property real axis: drawn ? drawn.axis : 0
    source: "MathNode.qml"
    onLoaded: {
        drawn.tree = Qt.binding(() => child.tree)
        drawn.pixelSize = Qt.binding(() => child.size)
        drawn.color = Qt.binding(() => child.ink)
        drawn.depth = Qt.binding(() => child.depth)
    }
}
