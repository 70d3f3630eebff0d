import QtQuick
import Proporzioni

// A row of a list (the settings, the languages): its caption, and a mark at
// its end, "›" for a screen it opens, "↗" for a web page, "✓" for the
// chosen one.
TapButton {
    id: row
    property string trailing
    kind: "list"
    implicitWidth: Math.max(Theme.touch, captionItem.implicitWidth + 2 * padding + 2 * Theme.gap
                                         + mark.implicitWidth + Theme.gap)
    captionItem.anchors.rightMargin: padding + mark.implicitWidth + Theme.gap
    Text {
        id: mark
        text: row.trailing
        anchors.right: parent.right
        anchors.rightMargin: row.padding
        anchors.verticalCenter: parent.verticalCenter
        color: row.selected ? Theme.primary : Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        font.bold: row.selected
        Accessible.ignored: true
    }
}
