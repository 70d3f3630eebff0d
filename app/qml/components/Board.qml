import QtQuick
import QtQuick.Layouts
import Proporzioni

// The proportion board a : b = c : d: four slots and the three signs.
RowLayout {
    id: board
    spacing: 2

    component Sign: PartText {
        font.pixelSize: Theme.fontLarge
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        Layout.preferredWidth: Theme.fontLarge
    }

    SlotButton {
        control: "slot_a"
        caption: "Valore_Esterno_sx"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
    Sign { objectName: "separatore_1" }
    SlotButton {
        control: "slot_b"
        caption: "Valore_Interno_sx"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
    Sign { objectName: "separatore_2" }
    SlotButton {
        control: "slot_c"
        caption: "Valore_Interno_dx"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
    Sign { objectName: "separatore_3" }
    SlotButton {
        control: "slot_d"
        caption: "Valore_Esterno_dx"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
}
