import QtQuick
import QtQuick.Layouts
import Proporzioni

// The checker's result label: the proportion, an empty line, the verdict,
// as the logic writes it. Drawn as a card from the screen's state: the
// proportion set as maths, and the verdict in its colour beside its icon
// (✓ correct, ✗ wrong, ! for an impossible proportion), the icon standing
// for the sentence's own mark. Nothing is drawn while the label is empty.
// A screen reader hears each verdict as it comes, in words.
Item {
    id: view
    property string value
    // The verdict as the core reads this label; null while it is empty.
    readonly property var shown: ScreenState.value.verdict?.part === objectName
                                 ? ScreenState.value.verdict : null
    // Which verdict the label shows; "" for none.
    readonly property string verdict: shown ? shown.kind : ""
    readonly property color color: verdict === "correct" ? Theme.correct
                                 : verdict === "wrong" ? Theme.wrong
                                 : verdict === "impossible" ? Theme.impossible : Theme.text
    readonly property var maths: shown ? shown.formulas : []
    readonly property string sentence: shown ? shown.sentence : ""
    // What the verdict is drawn on, and the icon's mark on its colour (the
    // layout checks hold their contrast).
    readonly property color cardColor: card.color
    readonly property color iconInk: Theme.surface
    // What the drawing takes, as a text item says it (the layout checks read it).
    readonly property real contentWidth: width
    readonly property real contentHeight: card.implicitHeight
    implicitHeight: card.implicitHeight

    Card {
        id: card
        visible: view.shown !== null
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        implicitHeight: content.implicitHeight + 2 * Theme.gapLarge
        height: implicitHeight
        border.color: view.verdict === "" ? Theme.border : view.color
        border.width: view.verdict === "" ? 1 : 2

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            spacing: Theme.gapLarge
            Rectangle {
                visible: view.verdict !== ""
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                radius: width / 2
                color: view.color
                Text {
                    anchors.centerIn: parent
                    text: view.verdict === "correct" ? "✓" : view.verdict === "wrong" ? "✗" : "!"
                    color: view.iconInk
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                Repeater {
                    model: view.maths
                    MathLabel {
                        required property var modelData
                        Layout.fillWidth: true
                        tree: modelData
                        horizontalAlignment: Text.AlignLeft
                        pixelSize: Theme.fontLarge
                        Accessible.ignored: true
                    }
                }
                Text {
                    visible: text !== ""
                    Layout.fillWidth: true
                    // The sentence as written, its mark ("✓", "X") drawn as the icon.
                    text: view.sentence
                    wrapMode: Text.Wrap
                    color: view.color
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                }
            }
        }
        // The sentence's mark is read as the verdict it stands for, already said.
        Announcement {
            part: view.objectName
        }
    }
}
