import QtQuick
import Proporzioni

// Three labels of the logic (numerator line, central line with its bar,
// denominator line) drawn as one formula: "x = 18/5" built up, "x = 3.6"
// when the central line stands alone. The labels keep the texts the logic
// writes; the view itself is the central line, which in the screen's state
// carries the three as one tree and in words ("x equals 18 over 5"), as a
// screen reader hears it. The formula fills the view's width and height at
// most, drawn smaller when it needs to, down to `minimumScale`, beyond
// which it counts as cut.
Item {
    id: view
    property string numeratorName
    property string centralName
    property string denominatorName
    property real pixelSize: Theme.fontResult
    property color color: Theme.text
    property real minimumScale: 0.4
    // The central line, as the logic writes it.
    property string value
    objectName: centralName
    readonly property var typeset: ScreenState.value.parts?.[centralName]?.maths ?? null
    readonly property var tree: typeset ? typeset.tree : ({kind: "row"})

    readonly property real fit: drawn.naturalWidth <= 0 ? 1 : Math.max(minimumScale, Math.min(1,
                                    width / drawn.naturalWidth, height / drawn.naturalHeight))
    readonly property real contentWidth: drawn.naturalWidth * fit
    readonly property real contentHeight: drawn.naturalHeight * fit

    implicitWidth: drawn.naturalWidth
    implicitHeight: drawn.naturalHeight

    // One line of the three: what the logic wrote, drawn as a part of the
    // whole, so it covers the whole and is cut when the whole is.
    component Line: Item {
        property string value
        property color color
        property real contentWidth
        property real contentHeight
        Accessible.ignored: true
    }
    Line {
        id: numerator
        objectName: view.numeratorName
        visible: value.trim() !== ""
        anchors.fill: parent
        color: view.color
        contentWidth: view.contentWidth
        contentHeight: view.contentHeight
    }
    Line {
        id: denominator
        objectName: view.denominatorName
        visible: value.trim() !== ""
        anchors.fill: parent
        color: view.color
        contentWidth: view.contentWidth
        contentHeight: view.contentHeight
    }

    MathView {
        id: drawn
        tree: view.tree
        pixelSize: view.pixelSize
        color: view.color
        fontFamily: Theme.mathFontFamily
        textFamily: Theme.fontFamily
        drawScale: view.fit
        anchors.fill: parent
    }

    Accessible.role: Accessible.Paragraph
    Accessible.name: typeset ? typeset.words : ""
}
