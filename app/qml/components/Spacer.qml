import QtQuick
import QtQuick.Layouts

// Room that grows: the spacers of a screen share the height its content
// leaves, so a short screen is laid out over the whole window rather than
// crowded at its top.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 0
}
