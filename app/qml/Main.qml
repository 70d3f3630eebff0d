import QtQuick
import QtQuick.Layouts
import Proporzioni

// The window: the developer panel on top when asked for, the shown screen,
// and the banner strip once an ad has loaded; the interstitial covers all,
// and while it shows nothing else is there for a screen reader, a pointer
// or the keyboard.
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
            visible: QmlBridge.developer && !QmlBridge.capturing && !window.covered
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? childrenRect.height : 0
        }
        Item {
            id: screenArea
            objectName: "screenArea"
            visible: !window.covered
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        // The banner's strip is kept from the first frame on, before an ad
        // fills it: the screen above never moves when one arrives. The
        // banner itself is made once one has loaded, which is never before
        // the first frame.
        Item {
            objectName: "bannerStrip"
            visible: !QmlBridge.capturing
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? QmlBridge.bannerHeight : 0
            Loader {
                anchors.fill: parent
                active: QmlBridge.bannerShown
                sourceComponent: Rectangle {
                    objectName: "banner"
                    color: Theme.banner
                    // The stand-in's mark is drawn, not read: a reader has nothing
                    // to do with the banner.
                    Text {
                        anchors.centerIn: parent
                        text: "AD"
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }
        }
    }

    // The screen and the developer panel are hidden under the interstitial
    // (the banner has nothing for a reader), except from the store images,
    // which show the screen alone.
    readonly property bool covered: QmlBridge.interstitialShown && !QmlBridge.capturing

    // The interstitial stand-in: the whole window, until its close control,
    // which has the focus while it shows. It shows at most once a run, so
    // it is made only when it does.
    Loader {
        anchors.fill: parent
        active: QmlBridge.interstitialShown
        visible: !QmlBridge.capturing
        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
            }
            MouseArea {
                anchors.fill: parent  // nothing beneath is reached while it shows
            }
            // Drawn, not read: the dialog's name says what it is.
            Text {
                anchors.centerIn: parent
                text: "AD"
                color: "#ffffff"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontDisplay * 2
                Accessible.ignored: true
            }
            // A modal dialog to a screen reader, its close control its only
            // child. The dialog itself takes no focus: only its close control
            // has it, so a reader says one thing; keys the control leaves
            // reach the dialog.
            ModalDialog {
                anchors.fill: parent
                name: ScreenState.value.names?.ads ?? ""
                Accessible.role: Accessible.Dialog
                Accessible.name: name
                // Every key is the ad's while it shows: Escape closes it, and
                // no other key reaches the screen beneath.
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Escape) QmlBridge.closeInterstitial()
                    event.accepted = true
                }
                Keys.onReleased: event => {
                    event.accepted = true
                }
                // In the banner's strip, where no control of any screen sits: a
                // tap meant for it that lands once it has gone reaches nothing.
                TapButton {
                    objectName: "chiudi_annuncio"
                    Component.onCompleted: forceActiveFocus()
                    readonly property string word: ScreenState.value.names?.close_ad ?? ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Math.max(0, (QmlBridge.bannerHeight - height) / 2)
                    implicitHeight: Math.max(Theme.touch, Math.min(Theme.buttonHeight, QmlBridge.bannerHeight))
                    captionItem.text: "✕  " + word
                    captionItem.color: "#ffffff"
                    background: Rectangle {
                        radius: height / 2
                        color: "#33ffffff"
                        border.width: 1
                        border.color: "#99ffffff"
                    }
                    Accessible.name: word
                    onClicked: QmlBridge.closeInterstitial()
                }
            }
        }
    }
}
