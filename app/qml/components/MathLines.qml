pragma ComponentBehavior: Bound
import QtQuick
import Proporzioni

// Lines of maths stacked, each centred.
MathBox {
    id: box
    implicitWidth: stack.implicitWidth
    implicitHeight: stack.implicitHeight
    Column {
        id: stack
        spacing: box.em * 0.35
        Repeater {
            model: box.parts
            MathChild {
                required property var modelData
                tree: modelData
                size: box.pixelSize
                ink: box.color
                depth: box.depth
                x: (stack.width - implicitWidth) / 2
            }
        }
    }
}
