import QtQuick
import QtQuick.Controls.Basic

Window {
    width: 390
    height: 844
    visible: true
    color: "#f4f6fa"
    Button {
        anchors.centerIn: parent
        text: "√ ─ ∙ ✓"
    }
}
