import QtQuick
import QtQuick.Layouts
import Proporzioni

// The main menu: the app's name under its motto, and the four ways in (the
// solvers, the checker, the theory, the history) within thumb reach; side
// by side when the window is wider than tall.
// Positioners rather than nested layouts: this is the first screen, and
// its first frame is the app's start-up.
ScreenPage {
    hasBack: false
    hasSettings: true
    titleName: ""

    Item {
        id: room
        readonly property real half: (width - Theme.gapLarge * 2) / 2
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: Theme.wide ? Math.max(hero.height, actions.height)
                                   : hero.height + actions.height + Theme.gapLarge * 2

        Column {
            id: hero
            width: Theme.wide ? room.half : room.width
            // Centred in the room the actions leave.
            y: ((Theme.wide ? room.height : room.height - actions.height) - height) / 2
            spacing: Theme.gapLarge
            // The motto, set as the maths of every other screen is.
            MathLabel {
                readonly property var motto: ScreenState.value.figures?.motto ?? null
                width: hero.width
                tree: motto ? motto.tree : ({kind: "row"})
                pixelSize: Theme.fontDisplay
                color: Theme.textMuted
                Accessible.name: motto ? motto.words : ""
            }
            PartText {
                objectName: "titolo"
                width: hero.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle * 1.25
                font.bold: true
                color: Theme.primary
                Accessible.role: Accessible.Heading
            }
        }
        Column {
            id: actions
            width: Theme.wide ? room.half : room.width
            x: room.width - width
            y: Theme.wide ? (room.height - height) / 2 : room.height - height
            spacing: Theme.gapLarge
            TapButton {
                control: "risolutore"
                caption: "risolutore_testo"
                kind: "primary"
                width: actions.width
                height: Theme.rowHeight
            }
            TapButton {
                control: "verificatore"
                caption: "verificatore_testo"
                width: actions.width
                height: Theme.rowHeight
            }
            TapButton {
                control: "teoria"
                caption: "teoria_testo"
                width: actions.width
                height: Theme.rowHeight
            }
            TapButton {
                control: "cronologia"
                caption: "cronologia_testo"
                width: actions.width
                height: Theme.rowHeight
            }
        }
    }
}
