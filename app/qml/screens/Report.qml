import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Proporzioni

// The feedback form: the student describes the problem; Invia sends it with
// a picture of the screen before.
ScreenPage {
    hasBack: false
    backControl: "annulla"

    PartText {
        id: descrizioneTitolo
        objectName: "descrizione_titolo"
        Layout.fillWidth: true
        font.bold: true
    }
    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.buttonHeight * 4
        TextArea {
            objectName: "descrizione"
            wrapMode: TextEdit.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            selectByMouse: true
            background: Card {}
            Accessible.role: Accessible.EditableText
            Accessible.name: descrizioneTitolo.text
            Keys.onPressed: event => {
                // Ctrl+Enter sends; Enter alone starts a new line.
                if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                        && (event.modifiers & Qt.ControlModifier)) {
                    QmlBridge.tap(this, "invia")
                    event.accepted = true
                }
            }
        }
    }
    PartText {
        objectName: "stato"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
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
