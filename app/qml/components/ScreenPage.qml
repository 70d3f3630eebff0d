import QtQuick
import QtQuick.Layouts
import Proporzioni

// One screen: a header with the back control, the title and the settings
// control, then the screen's content, a centred column of a readable width
// (wider when the window is wider than tall, for a screen that sets two
// things side by side). The column is at least as tall as the room under the
// header, so that the screen's Spacers share what its content leaves; it
// scrolls when the window is too short for it, and ends at the banner's top.
// On a desktop, Escape taps the back control and Enter the primary one;
// `keys` maps further typed keys to controls.
FocusScope {
    id: page
    anchors.fill: parent

    property string titleName: "titolo"
    property bool hasBack: true
    property bool hasSettings: false
    property string backControl: hasBack ? "indietro" : ""
    property string primaryControl: ""
    property var keys: ({})
    default property alias content: column.data

    function tapByKey(control) {
        if (control !== "") QmlBridge.tap(page, control)
    }

    Keys.onPressed: event => {
        let control = ""
        if (event.key === Qt.Key_Escape) control = page.backControl
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) control = page.primaryControl
        if (page.keys[event.text] !== undefined) control = page.keys[event.text]
        if (page.keys["key:" + event.key] !== undefined) control = page.keys["key:" + event.key]
        if (control !== "") {
            page.tapByKey(control)
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    RowLayout {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gap
        spacing: Theme.gap

        // A screen without a back or settings control has no such item at all.
        Loader {
            active: page.hasBack
            visible: active
            sourceComponent: TapButton {
                control: "indietro"
                caption: "indietro_testo"
                kind: "quiet"
            }
        }
        // The title stays centred whatever stands beside it.
        Item {
            visible: !page.hasBack
            implicitWidth: Theme.touch
        }
        PartText {
            objectName: page.titleName
            visible: page.titleName !== ""
            Layout.fillWidth: true
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }
        Item {
            visible: page.titleName === ""
            Layout.fillWidth: true
        }
        Loader {
            active: page.hasSettings
            visible: active
            sourceComponent: TapButton {
                control: "impostazioni"
                caption: "impostazioni_testo"
                kind: "quiet"
            }
        }
        Item {
            visible: !page.hasSettings
            implicitWidth: Theme.touch
        }
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: Theme.gap
        contentWidth: width
        contentHeight: column.height + 2 * Theme.gapLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height + 0.5

        ColumnLayout {
            id: column
            x: (scroller.width - width) / 2
            y: Theme.gapLarge
            width: Math.min(scroller.width - 2 * Theme.margin,
                            Theme.wide ? Theme.maxContentWidthWide : Theme.maxContentWidth)
            height: Math.max(implicitHeight, scroller.height - 2 * Theme.gapLarge)
            spacing: Theme.gapLarge
        }
    }
}
