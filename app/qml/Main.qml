import QtQuick
import QtQuick.Layouts
import Proporzioni

// The window: the developer panel on top when asked for, the shown screen,
// and the banner strip once an ad has loaded; the interstitial covers all.
Window {
    id: window
    width: 390
    height: 844
    visible: true
    title: "Proporzioni"
    color: Theme.background

    Binding {
        target: Theme
        property: "viewWidth"
        value: window.width
    }
    Binding {
        target: Theme
        property: "viewHeight"
        value: window.height
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: overlayArea
            objectName: "overlayArea"
            visible: QmlBridge.developer && !QmlBridge.capturing
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? childrenRect.height : 0
        }
        Item {
            id: screenArea
            objectName: "screenArea"
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Rectangle {
            objectName: "banner"
            visible: QmlBridge.bannerShown && !QmlBridge.capturing
            color: Theme.banner
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? QmlBridge.bannerHeight : 0
            Text {
                anchors.centerIn: parent
                text: "AD"
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    // The interstitial stand-in: the whole window, until its close control.
    // It shows at most once a run, so it is made only when it does.
    Loader {
        anchors.fill: parent
        active: QmlBridge.interstitialShown
        visible: !QmlBridge.capturing
        sourceComponent: FocusScope {
            Component.onCompleted: forceActiveFocus()
            Keys.onEscapePressed: QmlBridge.closeInterstitial()

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
            }
            MouseArea {
                anchors.fill: parent  // nothing beneath is reached while it shows
            }
            Text {
                anchors.centerIn: parent
                text: "AD"
                color: "#ffffff"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontDisplay * 2
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            TapButton {
                objectName: "chiudi_annuncio"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.gapLarge
                kind: "quiet"
                captionItem.text: "✕"
                captionItem.color: "#ffffff"
                background: Rectangle {
                    radius: width / 2
                    color: "#33ffffff"
                }
                Accessible.name: "✕"
                onClicked: QmlBridge.closeInterstitial()
            }
        }
    }
}
