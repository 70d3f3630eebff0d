import QtQuick
import Proporzioni

// One slot of the proportion board: shows the value of its position (or
// the x), and a tap (or an accessibility press) opens the keypad for it. A
// long value shrinks to fit. Built as TapButton is, without Qt Quick Controls.
Item {
    id: slot
    property string control
    property string caption
    // The slot's letter in a : b = c : d, by which a screen reader names it.
    property string letter
    readonly property bool unknown: captionText.value === "x"
    readonly property bool down: tapper.pressed
    // Room between the value and the slot's edge, at the sides and above and below.
    readonly property int padding: 8
    readonly property int verticalPadding: 6
    // The width the value needs at full size.
    readonly property real naturalWidth: Math.max(Theme.touch, metrics.advanceWidth + 2 * padding + 2)

    objectName: control
    implicitHeight: Theme.slotHeight
    implicitWidth: Theme.touch

    function activate() {
        QmlBridge.tap(slot, control)
    }

    TextMetrics {
        id: metrics
        font: captionText.font
        text: captionText.text
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: slot.down ? Theme.surface : Theme.surfaceAlt
        border.width: slot.unknown ? 2 : 1
        border.color: slot.unknown ? Theme.unknown : Theme.border
    }
    PartText {
        id: captionText
        objectName: slot.caption
        anchors.fill: parent
        anchors.leftMargin: slot.padding
        anchors.rightMargin: slot.padding
        anchors.topMargin: slot.verticalPadding
        anchors.bottomMargin: slot.verticalPadding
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
    TapHandler {
        id: tapper
        gesturePolicy: TapHandler.ReleaseWithinBounds
        longPressThreshold: 3600
        onTapped: slot.activate()
    }

    Accessible.role: Accessible.Button
    Accessible.name: QmlBridge.slotName(letter, captionText.value, QmlBridge.language)
    Accessible.onPressAction: slot.activate()
}
