import QtQuick
import QtQuick.Layouts
import Proporzioni

// One segment of the result's view switch: the logic tints its image, and
// the more opaque tint is the view on display, drawn raised and marked,
// and checked for a screen reader.
TapButton {
    id: toggle
    property string image
    readonly property bool chosen: tint.selected
    kind: "quiet"
    checkable: true
    selected: chosen
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: Theme.buttonHeight
    captionSize: Theme.fontBody
    captionItem.color: chosen ? Theme.primary : Theme.textMuted
    captionItem.font.bold: chosen
    background: ImagePart {
        id: tint
        objectName: toggle.image
    }
}
