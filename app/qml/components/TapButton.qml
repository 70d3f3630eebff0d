import QtQuick
import QtQuick.Controls.Basic
import Proporzioni

// A control of the screen's layout: `control` is its name there, `caption`
// the name of the label on it. A tap runs the control by name; the logic
// decides what that does.
Button {
    id: button
    property string control
    property string caption
    // "primary", "secondary", "quiet" (a header icon) or "list" (a settings row).
    property string kind: "secondary"
    property alias captionItem: captionText
    property alias captionSize: captionText.font.pixelSize
    property Item backgroundItem: null

    objectName: control
    implicitHeight: Math.max(kind === "quiet" ? Theme.touch : Theme.buttonHeight,
                             captionText.implicitHeight + 2 * Theme.gap)
    implicitWidth: Math.max(Theme.touch, captionText.implicitWidth + leftPadding + rightPadding
                                          + (kind === "quiet" ? 0 : 2 * Theme.gap))
    focusPolicy: Qt.NoFocus
    padding: Theme.gap
    leftPadding: kind === "list" ? Theme.gapLarge : Theme.gap
    rightPadding: leftPadding

    readonly property color fillColor: kind === "primary" ? (down ? Theme.pressed : Theme.primary)
                                : kind === "quiet" ? (down ? Theme.surfaceAlt : Theme.background)
                                : (down ? Theme.surfaceAlt : Theme.surface)
    readonly property color inkColor: kind === "primary" ? Theme.primaryInk : Theme.text

    // The item has an id, so it is made at once rather than deferred.
    // qmllint disable deferred-property-id
    contentItem: PartText {
        id: captionText
        objectName: button.caption
        color: button.inkColor
        font.pixelSize: button.kind === "quiet" ? Theme.fontLarge : Theme.fontBody
        font.bold: button.kind === "primary"
        horizontalAlignment: button.kind === "list" ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: Theme.radius
        color: button.fillColor
        border.width: button.kind === "secondary" || button.kind === "list" ? 1 : 0
        border.color: Theme.border
    }

    Accessible.role: Accessible.Button
    Accessible.name: captionText.text.replace(/\n/g, " ")
    onClicked: if (control !== "") QmlBridge.tap(button, control)
}
