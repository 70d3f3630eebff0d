import QtQuick
import QtQuick.Controls.Basic
import Proporzioni

// One slot of the proportion board: shows the value of its position (or
// the x), and a tap opens the keypad for it. A long value shrinks to fit.
Button {
    id: slot
    property string control
    property string caption
    readonly property bool unknown: captionText.value === "x"
    // The width the value needs at full size.
    readonly property real naturalWidth: Math.max(Theme.touch, metrics.advanceWidth + leftPadding + rightPadding + 2)

    objectName: control
    implicitHeight: Theme.slotHeight
    implicitWidth: Theme.touch
    focusPolicy: Qt.NoFocus
    padding: 6

    TextMetrics {
        id: metrics
        font: captionText.font
        text: captionText.text
    }

    // The item has an id, so it is made at once rather than deferred.
    // qmllint disable deferred-property-id
    contentItem: PartText {
        id: captionText
        objectName: slot.caption
        tidy: false
        color: slot.unknown ? Theme.unknown : Theme.text
        font.pixelSize: Theme.fontSlot
        font.bold: slot.unknown
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSlotMin
        wrapMode: Text.NoWrap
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
    onClicked: QmlBridge.tap(slot, control)
}
