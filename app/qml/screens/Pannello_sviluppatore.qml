import QtQuick
import Proporzioni

// The developer panel: the self-test and the four store screenshot runs. It
// outlives every screen load; the parts the self-test drives are not shown.
// A screen reader meets it as a group of its own, named in words.
Rectangle {
    id: panel
    Accessible.role: Accessible.Grouping
    Accessible.name: ScreenState.value.names?.panel ?? ""
    width: parent ? parent.width : 0
    implicitHeight: controls.implicitHeight + 2 * Theme.gap
    height: implicitHeight
    color: Theme.surfaceAlt

    Item {
        visible: false
        Item { objectName: "risolutore_classiche_test" }
        Item { objectName: "risolutore_continue_test" }
        Item { objectName: "verificatore_test" }
        Item { objectName: "test_classiche" }
        Item { objectName: "test_continue" }
        Item { objectName: "test_verifica" }
        PartText { objectName: "test_a" }
        PartText { objectName: "test_b" }
        PartText { objectName: "test_c" }
        PartText { objectName: "test_d" }
        PartText { objectName: "test_risultato" }
    }

    Flow {
        id: controls
        x: Theme.gap
        y: Theme.gap
        width: panel.width - 2 * Theme.gap
        spacing: Theme.gap
        TapButton {
            control: "testa"
            caption: "testa_testo"
            kind: "primary"
            captionSize: Theme.fontSmall
        }
        Flow {
            objectName: "cattura_screenshots"
            width: controls.width
            spacing: Theme.gap
            Repeater {
                model: QmlBridge.controls("cattura_screenshots")
                TapButton {
                    required property var modelData
                    control: modelData.control
                    caption: modelData.caption
                    captionSize: Theme.fontSmall
                }
            }
        }
    }
}
