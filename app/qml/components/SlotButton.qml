import QtQuick
import QtQuick.Controls.Basic
import Proporzioni

// One slot of the proportion board: shows the value of its position (or
// the x), and a tap opens the keypad for it.
Button {
    id: slot
    property string control
    property string caption
    readonly property bool unknown: captionText.value === "x"

    objectName: control
    implicitHeight: Theme.slotHeight
    implicitWidth: Theme.touch
    focusPolicy: Qt.NoFocus
    padding: 4

    contentItem: PartText {
        id: captionText
        objectName: slot.caption
        tidy: false
        color: slot.unknown ? Theme.unknown : Theme.text
        font.pixelSize: Theme.fontSlot
        font.bold: slot.unknown
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontSlotMin
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: Theme.radius
        color: slot.down ? Theme.surface : Theme.surfaceAlt
        border.width: slot.unknown ? 2 : 1
        border.color: slot.unknown ? Theme.unknown : Theme.border
    }

    Accessible.role: Accessible.Button
    Accessible.name: captionText.text
    onClicked: ScreenHost.tap(slot, control)
}
