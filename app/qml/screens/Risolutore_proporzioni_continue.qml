import QtQuick
import Proporzioni

// The continued board moves its x pair between the inner and the outer positions.
SolverPage {
    xControls: TapButton {
        control: "inverti"
        caption: "inverti_testo"
    }
}
