import QtQuick
import QtQuick.Layouts
import Proporzioni

// A message screen: an icon, the message, and a way back labelled in words.
// Both message screens are one; their layouts give the message, their files
// the icon and its colour.
ScreenPage {
    id: page
    property string icon
    property color tone: Theme.primary
    hasBack: false
    titleName: ""

    Spacer {}
    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Theme.iconSize
        implicitHeight: Theme.iconSize
        radius: width / 2
        color: page.tone
        Text {
            anchors.centerIn: parent
            text: page.icon
            color: Theme.surface
            font.family: Theme.fontFamily
            font.pixelSize: Theme.iconSize / 2
            font.bold: true
            Accessible.ignored: true
        }
    }
    PartText {
        id: message
        objectName: "messaggio"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTitle
        font.bold: true
        Accessible.role: Accessible.Heading
    }
    TapButton {
        control: "indietro"
        caption: "indietro_testo"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.max(implicitWidth, Theme.maxContentWidth / 2)
        Layout.maximumWidth: parent ? parent.width : implicitWidth
        captionItem.text: captionItem.value + "  "
                          + (ScreenState.value.controls?.indietro?.words ?? "")
    }
    Spacer {}
}
