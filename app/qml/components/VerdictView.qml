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

        // The proportion above its sentence, both centred in the verdict's
        // colour, the icon at the head of the sentence's line, as the web
        // page draws it; on a phone turned (little height) side by side.
        GridLayout {
            id: content
            readonly property real room: card.width - 2 * Theme.gapLarge
            anchors.centerIn: parent
            width: Math.min(implicitWidth, room)
            flow: Theme.wide && Theme.compact ? GridLayout.LeftToRight : GridLayout.TopToBottom
            rows: Theme.wide && Theme.compact ? 1 : view.maths.length + 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap
            Repeater {
                // Each formula with the verdict's colour (a delegate reads
                // only what its model hands it).
                model: view.maths.map(tree => ({tree: tree, ink: view.color}))
                MathLabel {
                    required property var modelData
                    Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                    Layout.fillWidth: !(Theme.wide && Theme.compact)
                    tree: modelData.tree
                    color: modelData.ink
                    pixelSize: Theme.fontLarge
                    Accessible.ignored: true
                }
            }
            RowLayout {
                id: line
                Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                Layout.maximumWidth: content.room
                spacing: Theme.gap
                Rectangle {
                    visible: view.verdict !== ""
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: Math.round(Theme.fontLarge * 1.6)
                    implicitHeight: implicitWidth
                    radius: width / 2
                    color: view.color
                    Text {
                        anchors.centerIn: parent
                        text: view.verdict === "correct" ? "✓" : view.verdict === "wrong" ? "✗" : "!"
                        color: view.iconInk
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.weight: Font.ExtraBold
                    }
                }
                Text {
                    visible: text !== ""
                    Layout.maximumWidth: content.room - (view.verdict !== "" ? Math.round(Theme.fontLarge * 1.6) + Theme.gap : 0)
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
