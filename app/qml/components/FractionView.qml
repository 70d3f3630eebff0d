import QtQuick
import Proporzioni

// Three lines of the logic (numerator, central line, denominator) drawn as
// one value: "x =" level with the bar, the numerator centred over the bar,
// the denominator under it, the bar as long as the wider of the two. A
// central line without a bar (a whole or a decimal result, a root) stands
// alone. Read aloud as one text, for example "x = 18/5". A value wider than
// `maxWidth` is drawn smaller, whole.
Item {
    id: view
    property string numeratorName
    property string centralName
    property string denominatorName
    property int pixelSize: Theme.fontResult
    property real maxWidth: implicitWidth
    width: implicitWidth
    height: implicitHeight
    scale: implicitWidth > maxWidth ? maxWidth / implicitWidth : 1
    // The room it takes once drawn smaller.
    readonly property real shownHeight: implicitHeight * scale

    // The head "x = " and what follows it on the central line.
    readonly property string rest: central.value.replace(/^\s*x\s+=\s+/, "")
    readonly property bool fraction: rest.length > 0 && /^─+$/.test(rest)

    implicitWidth: fraction ? central.implicitWidth + Theme.gap + stack.width : central.implicitWidth
    implicitHeight: fraction ? stack.height : central.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: fraction ? "x = " + numerator.text + "/" + denominator.text : central.text

    PartText {
        id: central
        objectName: view.centralName
        wrapMode: Text.NoWrap
        // Level with the bar, whatever the heights of the two lines.
        y: view.fraction ? stack.y + bar.y + bar.height / 2 - height / 2 : (view.height - height) / 2
        text: view.fraction ? "x =" : tidied(value)
        font.pixelSize: view.pixelSize
        horizontalAlignment: view.fraction ? Text.AlignLeft : Text.AlignHCenter
        Accessible.ignored: true
    }

    Column {
        id: stack
        visible: view.fraction
        anchors.left: central.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap / 2
        width: Math.max(numerator.implicitWidth, denominator.implicitWidth) + Theme.gap

        PartText {
            id: numerator
            objectName: view.numeratorName
            width: stack.width
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: view.pixelSize
            Accessible.ignored: true
        }
        Rectangle {
            id: bar
            width: stack.width
            height: Theme.barThickness
            color: Theme.text
        }
        PartText {
            id: denominator
            objectName: view.denominatorName
            width: stack.width
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: view.pixelSize
            Accessible.ignored: true
        }
    }
}
