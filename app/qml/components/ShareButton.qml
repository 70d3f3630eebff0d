import QtQuick
import Proporzioni

// The share control, which once the answer is shared says so under its
// caption ("Copied"), in its own room: nothing moves when the confirmation
// comes, and a screen reader hears it each time it comes.
TapButton {
    id: share
    control: "condividi"
    caption: "condividi_testo"
    readonly property bool confirmed: confirmation.value !== ""
    implicitWidth: Math.max(Theme.touch, Math.max(captionItem.implicitWidth,
                                                  confirmation.implicitWidth) + 2 * padding + 2 * Theme.gap)
    captionItem.anchors.topMargin: confirmed ? Theme.gap / 2 : Theme.gap
    captionItem.anchors.bottomMargin: confirmed ? Theme.gap / 2 + confirmation.height : Theme.gap

    PartText {
        id: confirmation
        objectName: "Conferma_condivisione"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap / 2
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        Accessible.ignored: true
        Announcement {
            part: "Conferma_condivisione"
        }
    }
}
