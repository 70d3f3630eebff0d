import QtQuick
import Proporzioni

// One node of a maths tree from the typesetter (QmlBridge.math), drawn as a
// textbook sets it: numbers upright and letters in italics (MathAtom), a
// fraction built up over its bar (MathFraction), a radical drawn in strokes
// with its vinculum over the radicand and its index in the crook
// (MathRadical), a true minus, a product's middle dot of text weight and
// relations spaced as in print, all set level on the maths axis (MathLine),
// lines stacked (MathLines). The shapes draw their children with this same
// file, through Loaders: a QML type cannot hold itself.
Item {
    id: node
    property var tree: ({})
    property real pixelSize: Theme.fontBody
    property color color: Theme.text
    property int depth: 0
    readonly property MathBox box: shape.item as MathBox
    readonly property real axis: box ? box.axis : 0
    readonly property string kind: tree && tree.kind ? tree.kind : "row"

    implicitWidth: box ? box.implicitWidth : 0
    implicitHeight: box ? box.implicitHeight : 0

    Loader {
        id: shape
        source: {
            switch (node.kind) {
            case "number":
            case "identifier":
            case "text":
            case "op":
                return "MathAtom.qml"
            case "fraction":
                return "MathFraction.qml"
            case "radical":
                return "MathRadical.qml"
            case "lines":
                return "MathLines.qml"
            }
            return "MathLine.qml"
        }
        onLoaded: {
            node.box.tree = Qt.binding(() => node.tree)
            node.box.pixelSize = Qt.binding(() => node.pixelSize)
            node.box.color = Qt.binding(() => node.color)
            node.box.depth = Qt.binding(() => node.depth)
        }
    }
}
