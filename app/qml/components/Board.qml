import QtQuick
import QtQuick.Layouts
import Proporzioni

// The proportion board a : b = c : d: four slots and the three signs, on
// one line when the values fit, else broken after "=" like a long equation
// (a : b = on the first line, c : d under it). A screen reader meets it as
// one group, "Proportion a : b = c : d", of four slots named by letter and
// value; the signs are only drawn.
GridLayout {
    id: board
    readonly property real signWidth: Theme.fontLarge
    readonly property real needed: a.naturalWidth + b.naturalWidth + c.naturalWidth + d.naturalWidth
                                   + 3 * signWidth + 6 * columnSpacing
    readonly property bool oneLine: needed <= width
    columns: oneLine ? 7 : 4
    columnSpacing: 2
    rowSpacing: Theme.gap

    function slot(letter) {
        return {a: a, b: b, c: c, d: d}[letter] || null
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: ScreenState.value.names?.board ?? ""

    component Sign: PartText {
        font.family: Theme.mathFontFamily
        font.pixelSize: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
        Layout.preferredWidth: Theme.fontLarge
        Accessible.ignored: true
    }
    component Slot: SlotButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    Slot {
        id: a
        control: "slot_a"
        letter: "a"
        caption: "Valore_Esterno_sx"
    }
    Sign { objectName: "separatore_1" }
    Slot {
        id: b
        control: "slot_b"
        letter: "b"
        caption: "Valore_Interno_sx"
    }
    Sign { objectName: "separatore_2" }
    Slot {
        id: c
        control: "slot_c"
        letter: "c"
        caption: "Valore_Interno_dx"
    }
    Sign { objectName: "separatore_3" }
    Slot {
        id: d
        control: "slot_d"
        letter: "d"
        caption: "Valore_Esterno_dx"
    }
}
