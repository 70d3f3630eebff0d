import QtQuick
import QtQuick.Layouts
import Proporzioni

// A message screen: the message and the way back. Both message screens
// are one; their layouts give the message.
ScreenPage {
    titleName: ""
    primaryControl: "indietro"

    PartText {
        objectName: "messaggio"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapLarge * 3
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
}
