import QtQuick

// The least a Qt Quick app can show: one rectangle and one text, in the
// app's font and its symbols.
Window {
    width: 390
    height: 844
    visible: true
    color: "#f4f6fa"
    Rectangle {
        anchors.centerIn: parent
        width: 240
        height: 56
        radius: 12
        color: "#1f5fbf"
        Text {
            anchors.centerIn: parent
            text: "√ ─ ∙ ✓"
            color: "#ffffff"
            font.pixelSize: 18
        }
    }
}
