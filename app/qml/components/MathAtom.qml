import QtQuick
import Proporzioni

// A number (upright), a letter (italic), an operator, or words that are not
// maths (in the interface's type).
MathBox {
    id: box
    readonly property string kind: tree && tree.kind ? tree.kind : ""
    readonly property bool letter: kind === "identifier"
    axis: pixelSize * Theme.mathAxis
    implicitWidth: glyphs.implicitWidth
    implicitHeight: glyphs.implicitHeight
    Text {
        id: glyphs
        text: box.tree && box.tree.text !== undefined ? box.tree.text : ""
        color: box.color
        font.family: box.kind === "text" ? Theme.fontFamily : Theme.mathFontFamily
        font.italic: box.letter
        font.pixelSize: box.pixelSize
        // An italic letter leans out of its box: room for its top.
        rightPadding: box.letter ? box.em * 0.06 : 0
    }
}
