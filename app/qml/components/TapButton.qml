import QtQuick
import Proporzioni

// A control of the screen's layout: `control` is its name there, `caption`
// the name of the label on it. A tap, an accessibility press, or Space or
// Enter while it has the keyboard's focus runs the control by name; the
// logic decides what that does. Tab reaches it, and a ring shows the focus.
// An item, a tap handler and a rectangle: Qt Quick Controls would load a
// whole module at start-up for what these three do.
Item {
    id: button
    property string control
    property string caption
    // "primary", "secondary", "quiet" (a header icon) or "list" (a settings row).
    property string kind: "secondary"
    property alias captionItem: captionText
    property alias captionSize: captionText.font.pixelSize
    // The chosen one of a list: drawn apart from the others.
    property bool selected: false
    // One of a choice (the result's views, the languages): a radio button
    // to a screen reader, checked while it is the chosen one.
    property bool checkable: false
    // What the button is drawn on, under its caption and as large as the
    // button: a rounded rectangle, or what a screen puts there instead (an
    // image of its layout).
    property Item background: Rectangle {
        radius: Theme.radius
        color: button.fillColor
        border.width: button.selected ? 2 : button.kind === "secondary" || button.kind === "list" ? 1 : 0
        border.color: button.selected ? Theme.primary : Theme.border
    }
    readonly property bool down: tapper.pressed
    readonly property int padding: kind === "list" ? Theme.gapLarge : Theme.gap
    // Emitted by every tap, before the control runs (a button of the window
    // itself has no control of a layout).
    signal clicked

    objectName: control
    activeFocusOnTab: true
    implicitHeight: Math.max(kind === "quiet" ? Theme.touch
                             : kind === "list" ? Theme.rowHeight : Theme.buttonHeight,
                             captionText.implicitHeight + 2 * Theme.gap)
    implicitWidth: Math.max(Theme.touch, captionText.implicitWidth + 2 * padding
                                          + (kind === "quiet" ? 0 : 2 * Theme.gap))

    readonly property color fillColor: kind === "primary" ? (down ? Theme.pressed : Theme.primary)
                                : kind === "quiet" ? (down ? Theme.surfaceAlt : Theme.background)
                                : (down || selected ? Theme.surfaceAlt : Theme.surface)
    readonly property color inkColor: kind === "primary" ? Theme.primaryInk : Theme.text

    function activate() {
        clicked()
        if (control !== "") QmlBridge.tap(button, control)
    }
    function activateByKey(event) {
        if (!event.isAutoRepeat) activate()
        event.accepted = true
    }
    Keys.onSpacePressed: event => activateByKey(event)
    Keys.onReturnPressed: event => activateByKey(event)
    Keys.onEnterPressed: event => activateByKey(event)
    function placeBackground() {
        if (!background) return
        background.parent = button
        background.z = -1
        background.anchors.fill = button
    }
    onBackgroundChanged: placeBackground()
    Component.onCompleted: placeBackground()

    PartText {
        id: captionText
        objectName: button.caption
        anchors.fill: parent
        anchors.leftMargin: button.padding
        anchors.rightMargin: button.padding
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: Theme.gap
        color: button.inkColor
        font.pixelSize: button.kind === "quiet" ? Theme.fontLarge : Theme.fontBody
        font.bold: button.kind === "primary" || button.selected
        horizontalAlignment: button.kind === "list" ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    // The press takes the point, so nothing beneath sees it, and a press
    // held long still taps on release, as a button's does; a list that
    // scrolls may still take the point over once the finger drags.
    TapHandler {
        id: tapper
        gesturePolicy: TapHandler.ReleaseWithinBounds
        longPressThreshold: 3600
        onTapped: button.activate()
    }
    FocusRing {}

    Accessible.role: checkable ? Accessible.RadioButton : Accessible.Button
    Accessible.checkable: checkable
    Accessible.checked: checkable && selected
    // A glyph caption ("←", "√", "x → a") is named in words of the shown
    // language, as the screen's state names the control; a drawn caption
    // may add to the label, the name is the label's.
    Accessible.name: ScreenState.value.controls?.[control]?.words ?? ""
    Accessible.onPressAction: button.activate()
    Accessible.onToggleAction: button.activate()
}
