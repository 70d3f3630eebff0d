import QtQuick
import QtQuick.Layouts
import Proporzioni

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
