import QtQuick
import Proporzioni

// Says `text` to a screen reader each time it changes, in the words given
// (Qt 6.4 offers no live region): a notification that shows anew with each
// new text, which a reader speaks as it shows. It covers what says the same
// on screen, which a reader then skips, and draws nothing itself.
Item {
    id: note
    property string text
    anchors.fill: parent
    visible: false
    onTextChanged: {
        visible = false
        if (text !== "") QmlBridge.later(() => { note.visible = note.text !== "" })
    }
    // A screen that opens again says its text anew, as a fresh one does
    // when its text first arrives.
    function resetAsFresh() {
        visible = false
        QmlBridge.later(() => { note.visible = note.text !== "" })
    }
    Accessible.role: Accessible.Notification
    Accessible.name: text
}
