import QtQuick
import Proporzioni

// Says to a screen reader what the core announces about `part` (a part of
// the screen's layout) after a tap, each time it announces it anew (Qt 6.4
// offers no live region): a notification that shows anew with each
// announcement, which a reader speaks as it shows. It covers what says the
// same on screen, which a reader then skips, and draws nothing itself.
Item {
    id: note
    property string part
    readonly property var said: ScreenState.announcement ?? null
    readonly property string text: said && said.part === part ? said.text : ""
    readonly property real serial: said ? said.serial : 0
    anchors.fill: parent
    visible: false
    function showAnew() {
        visible = false
        if (text !== "") QmlBridge.later(() => { note.visible = note.text !== "" })
    }
    onTextChanged: showAnew()
    onSerialChanged: showAnew()
    // A screen that opens again starts silent, as a fresh one does: what it
    // said on its last visit is not said again.
    function resetAsFresh() {
        visible = false
    }
    Accessible.role: Accessible.Notification
    Accessible.name: text
}
