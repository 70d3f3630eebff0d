import QtQuick
import Proporzioni

// A choice between proportions: its caption over the proportion it means
// (the screen's state gives it as a figure of the control), drawn as maths,
// the two centred as one; a screen reader hears the proportion in words
// after the caption.
TapButton {
    id: choice
    readonly property var figure: ScreenState.value.figures?.[control] ?? null
    Accessible.description: figure ? figure.words : ""
    captionItem.font.bold: true
    captionItem.verticalAlignment: Text.AlignBottom
    captionItem.anchors.bottomMargin: height / 2 + Theme.gap / 2
    MathLabel {
        tree: choice.figure ? choice.figure.tree : ({kind: "row"})
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.verticalCenter
        anchors.leftMargin: Theme.gapLarge
        anchors.rightMargin: Theme.gapLarge
        anchors.topMargin: Theme.gap / 2
        height: Math.min(implicitHeight, parent.height / 2 - Theme.gap)
        pixelSize: Theme.fontTitle
        color: choice.inkColor
        Accessible.ignored: true
    }
}
