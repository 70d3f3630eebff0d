import QtQuick
import QtQuick.Layouts
import Proporzioni

// One segment of the result's view switch: the view on display, as the
// screen's state says, is drawn raised and marked, and checked for a
// screen reader.
TapButton {
    id: toggle
    property string image
    readonly property bool chosen: ScreenState.value.controls?.[control]?.checked === true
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
        objectName: toggle.image
        selected: toggle.chosen
    }
}
