import QtQuick
import QtQuick.Layouts
import Proporzioni

// The feedback form: the student describes the problem; Invia sends it with
// a picture of the screen before.
ScreenPage {
    hasBack: false

    PartText {
        id: descrizioneTitolo
        objectName: "descrizione_titolo"
        Layout.fillWidth: true
        font.bold: true
    }
    // A plain text editor in a scrolling card: the field needs no more
    // than typing, selecting and scrolling to where the cursor is.
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        // As tall as the room allows, three lines at least (two on a short window).
        Layout.minimumHeight: Theme.buttonHeight * (Theme.compact ? 2 : 3)
        Layout.preferredHeight: Layout.minimumHeight
        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.margins: Theme.gap
            clip: true
            contentWidth: width
            contentHeight: field.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            TextEdit {
                id: field
                objectName: "descrizione"
                width: scroller.width
                height: Math.max(implicitHeight, scroller.height)
                wrapMode: TextEdit.Wrap
                color: Theme.text
                selectionColor: Theme.primary
                selectedTextColor: Theme.primaryInk
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                selectByMouse: true
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: descrizioneTitolo.text
                // The line being typed stays in view.
                onCursorRectangleChanged: {
                    const r = cursorRectangle
                    if (r.y < scroller.contentY) scroller.contentY = r.y
                    else if (r.y + r.height > scroller.contentY + scroller.height)
                        scroller.contentY = r.y + r.height - scroller.height
                }
                Keys.onPressed: event => {
                    // Tab goes on to the next control, as everywhere: a tab
                    // character has no place in a description, and the
                    // keyboard must not be caught in the field.
                    const backward = event.key === Qt.Key_Backtab
                                     || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))
                    if (event.key === Qt.Key_Tab || backward) {
                        nextItemInFocusChain(!backward).forceActiveFocus(Qt.TabFocusReason)
                        event.accepted = true
                        return
                    }
                    // Ctrl+Enter sends (the control the screen's state gives
                    // it); Enter alone starts a new line.
                    const send = ScreenState.value.keys?.send ?? ""
                    if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                            && (event.modifiers & Qt.ControlModifier) && send !== "") {
                        QmlBridge.tap(this, send, true)
                        event.accepted = true
                    }
                }
            }
        }
    }
    // How the send went, said to a screen reader as it changes.
    PartText {
        objectName: "stato"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
        Announcement {
            part: "stato"
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        TapButton {
            control: "annulla"
            caption: "annulla_testo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        TapButton {
            control: "invia"
            caption: "invia_testo"
            kind: "primary"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
}
