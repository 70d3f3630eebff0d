import QtQuick
import QtQuick.Layouts
import Proporzioni

ScreenPage {
    primaryControl: "passaggi"

    PartText {
        objectName: "Proporzione"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontLarge
        color: Theme.textMuted
    }
    Card {
        Layout.fillWidth: true
        implicitHeight: result.shownHeight + 2 * Theme.gapLarge
        FractionView {
            id: result
            anchors.centerIn: parent
            maxWidth: parent.width - 2 * Theme.gapLarge
            numeratorName: "x1_numeratore"
            centralName: "x1_centrale"
            denominatorName: "x1_denominatore"
        }
    }
    RowLayout {
        objectName: "Pulsanti_risultati"
        Layout.fillWidth: true
        spacing: Theme.gap
        TapButton {
            control: "risultati_interi"
            caption: "interi_testo"
            captionItem.color: tint.selected ? Theme.primaryInk : Theme.text
            background: ImagePart {
                id: tint
                objectName: "Immagine_risultati_interi"
            }
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        TapButton {
            control: "risultati_decimali"
            caption: "decimali_testo"
            captionItem.color: tintDecimal.selected ? Theme.primaryInk : Theme.text
            background: ImagePart {
                id: tintDecimal
                objectName: "Immagine_risultati_decimali"
            }
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }
    TapButton {
        control: "passaggi"
        caption: "passaggi_testo"
        kind: "primary"
        Layout.fillWidth: true
    }
}
