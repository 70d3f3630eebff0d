import QtQuick
import Proporzioni

// A label of the screen's layout. The logic writes `value` (the host seeds
// it with the layout's text); the QML never binds it. What is drawn tidies
// the logic's spacing (no spaces at the ends, a run of spaces as one), and
// `lines` lays a formula out one per line where the text leaves a wide gap.
// A screen reader reads it as a paragraph, which takes no focus of its
// own (a static text would be one more stop for Tab), and skips it while
// it is empty.
Text {
    id: part
    property string value
    property bool tidy: true
    property bool lines: false

    function tidied(t) {
        if (lines)
            return t.trim().split(/ {6,}/).map(l => l.replace(/ {2,}/g, " ")).join("\n")
        return tidy ? t.trim().replace(/ {2,}/g, " ") : t
    }

    text: tidied(value)
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Paragraph
    Accessible.name: text
    Accessible.ignored: text === ""
}
