import QtQuick
import Proporzioni

// A label of the layout drawn as maths: the logic writes `value` (the text
// stays exactly as written), and the screen's state gives its tree, which
// is drawn, and its words of the shown language, which a screen reader
// hears. A formula that is no part (one drawn on a control) is given its
// tree. Maths wider or taller than the label is drawn smaller, down to
// `minimumScale`, beyond which it counts as cut.
Item {
    id: label
    property string value
    property real pixelSize: Theme.fontBody
    property color color: Theme.text
    property int horizontalAlignment: Text.AlignHCenter
    property real minimumScale: 0.4
    readonly property var typeset: ScreenState.value.parts?.[objectName]?.maths ?? null
    // What is drawn: the part's tree, or one a screen gives.
    property var tree: typeset ? typeset.tree : ({kind: "row"})

    readonly property real fit: drawn.naturalWidth <= 0 ? 1 : Math.max(minimumScale, Math.min(1,
                                    width / drawn.naturalWidth, height / drawn.naturalHeight))
    // What the drawing takes, as a text item says it (the layout checks read it).
    readonly property real contentWidth: drawn.naturalWidth * fit
    readonly property real contentHeight: drawn.naturalHeight * fit

    implicitWidth: drawn.naturalWidth
    implicitHeight: drawn.naturalHeight

    MathView {
        id: drawn
        tree: label.tree
        pixelSize: label.pixelSize
        color: label.color
        fontFamily: Theme.mathFontFamily
        textFamily: Theme.fontFamily
        drawScale: label.fit
        width: implicitWidth
        height: implicitHeight
        x: label.horizontalAlignment === Text.AlignLeft ? 0
           : label.horizontalAlignment === Text.AlignRight ? label.width - width
           : (label.width - width) / 2
        y: (label.height - height) / 2
    }

    Accessible.role: Accessible.Paragraph
    Accessible.name: typeset ? typeset.words : ""
}
