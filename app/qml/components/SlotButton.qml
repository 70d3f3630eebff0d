import QtQuick
import Proporzioni

// One slot of the proportion board: shows the value of its position drawn
// as maths ("3/4" a small built-up fraction, the x in its colour), or its
// letter, faint, while it is empty, as the screen's state says; a tap, an
// accessibility press, or Space or Enter while it has the keyboard's focus
// opens the keypad for it. A slot that holds the x opens nothing (the x
// controls place it): it is shown as it is, but a screen reader reads it as
// text ("b: x") rather than a button whose press does nothing, and it is no
// Tab stop. (Qt 6.4 gives QML no way to mark a button unavailable.) A long
// value is drawn smaller to fit. Built as TapButton is, without Qt Quick
// Controls.
Item {
    id: slot
    property string control
    property string caption
    // The slot's letter in a : b = c : d, where the board sets it.
    property string letter
    // Empty, x or a value, and the slot's name in words ("b: 9").
    readonly property var slotState: ScreenState.value.slots?.[control] ?? null
    readonly property bool unknown: slotState !== null && slotState.fill === "unknown"
    readonly property bool empty: slotState === null || slotState.fill === "empty"
    readonly property bool down: tapper.pressed
    // Room between the value and the slot's edge, at the sides and above and below.
    readonly property int padding: 8
    readonly property int verticalPadding: 6
    // The width the value needs at full size.
    readonly property real naturalWidth: Math.max(Theme.touch, shown.implicitWidth + 2 * padding + 2)

    readonly property bool pressable: slotState === null || slotState.pressable !== false

    objectName: control
    enabled: pressable
    activeFocusOnTab: pressable
    implicitHeight: Theme.slotHeight
    implicitWidth: Theme.touch

    function activate() {
        QmlBridge.tap(slot, control)
    }
    function activateByKey(event) {
        if (!event.isAutoRepeat) activate()
        event.accepted = true
    }
    Keys.onSpacePressed: event => activateByKey(event)
    Keys.onReturnPressed: event => activateByKey(event)
    Keys.onEnterPressed: event => activateByKey(event)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: slot.down ? Theme.surface : Theme.surfaceAlt
        border.width: slot.unknown ? 2 : 1
        border.color: slot.unknown ? Theme.unknown : Theme.border
    }
    MathLabel {
        id: shown
        objectName: slot.caption
        visible: !slot.empty
        anchors.fill: parent
        anchors.leftMargin: slot.padding
        anchors.rightMargin: slot.padding
        anchors.topMargin: slot.verticalPadding
        anchors.bottomMargin: slot.verticalPadding
        color: slot.unknown ? Theme.unknown : Theme.text
        pixelSize: Theme.fontSlot
        minimumScale: Theme.fontSlotMin / Theme.fontSlot
        Accessible.ignored: true
    }
    Text {
        visible: slot.empty
        anchors.centerIn: parent
        text: slot.letter
        color: Theme.textMuted
        font.family: Theme.mathFontFamily
        font.italic: true
        font.pixelSize: Theme.fontSlot
        Accessible.ignored: true
    }
    TapHandler {
        id: tapper
        gesturePolicy: TapHandler.ReleaseWithinBounds
        longPressThreshold: 3600
        onTapped: slot.activate()
    }
    FocusRing {}

    Accessible.role: pressable ? Accessible.Button : Accessible.Paragraph
    Accessible.focusable: pressable
    Accessible.name: slotState ? slotState.words : ""
    Accessible.onPressAction: slot.activate()
}
