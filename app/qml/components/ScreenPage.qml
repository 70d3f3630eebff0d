import QtQuick
import QtQuick.Layouts
import Proporzioni

// One screen: a header with the back control, the title and the settings
// control, then the screen's content, a centred column of a readable width
// (wider when the window is wider than tall, for a screen that sets two
// things side by side). The column is at least as tall as the room under the
// header, so that the screen's Spacers share what its content leaves; it
// scrolls when the window is too short for it, and ends at the banner's top.
// On a desktop the keys run the controls the screen's state gives them
// (Enter the primary action, Escape back, Backspace erase, Delete clear, and
// on the keypad its table's keys). The keyboard's focus, and a screen
// reader's with it, starts on the part the state names (`initialFocus`: the
// title, the keypad's display, the result's answer) and never rests on
// nothing: when the logic hides the item that has it, it moves on to the
// next control (or the one `focusAfter` names).
// The page's background is drawn as the controls' rounded rectangles are
// (antialiased), one kind of material fewer for the first frame to set up
// on a GPU; its colour is the window's, so its edges blend into the same.
// A screen is built once and shown again for later visits: before each,
// the host calls resetAsFresh(), which forgets where the focus was and
// signals `resetting`, for a screen to put back what it keeps of its own.
FocusScope {
    id: page
    anchors.fill: parent

    property string titleName: "titolo"
    property bool hasBack: true
    property bool hasSettings: false
    readonly property var keyRoles: ScreenState.value.keys ?? ({})
    // Looked up again only when the state names another part.
    readonly property string focusName: ScreenState.focus ?? ""
    readonly property Item initialFocus: QmlBridge.named(page, focusName)
    // The item to focus once `lost`, which had the focus, has been hidden;
    // null for the next control after it.
    property var focusAfter: lost => null
    default property alias content: column.data
    // False for a screen whose items come from a list that changes between
    // visits (the history's rows): it is built for each visit, as it is
    // then, and never kept or built ahead.
    property bool reusable: true

    // The screen opens again: whatever a visit changed goes back to how a
    // fresh build has it.
    signal resetting()
    function resetAsFresh() {
        focusHere = null
        previousFocus = null
        resetting()
    }
    // A control run by a key of the keyboard rather than pressed.
    function tapByKey(control) {
        if (control === "") return
        QmlBridge.tap(page, control, true)
    }

    // Where the focus goes when the screen opens, and when it shows again
    // after the interstitial: the item that had it last, else the first,
    // as the state names it now (the screen may have opened this moment).
    function restoreFocus() {
        const first = QmlBridge.named(page, ScreenState.focus ?? "")
        const it = page.focusHere && page.focusHere.visible ? page.focusHere : first
        ;(it || page).forceActiveFocus()
    }

    // Only while shown: a screen kept hidden follows nothing.
    readonly property Item focusedItem: visible ? Window.activeFocusItem : null
    // The last item of this screen that had the focus and means something
    // to a reader (a control, the first item), and the item before the one
    // that has it now.
    property Item focusHere: null
    property Item previousFocus: null
    function within(item) {
        for (let it = item; it; it = it.parent)
            if (it === page) return true
        return false
    }
    function meaningful(item) {
        return item && item.visible && (item.activeFocusOnTab || item === page.initialFocus)
    }
    onFocusedItemChanged: {
        const lost = previousFocus
        previousFocus = focusedItem
        if (page.within(focusedItem) && page.meaningful(focusedItem)) {
            focusHere = focusedItem
            page.scrollToShow(focusedItem)
        }
        if (lost && !lost.visible && page.within(lost)) QmlBridge.later(() => page.moveFocusOn(lost))
    }
    Connections {
        target: page.focusedItem
        function onVisibleChanged() {
            const lost = page.focusedItem
            if (lost && !lost.visible && page.within(lost)) QmlBridge.later(() => page.moveFocusOn(lost))
        }
    }
    // Qt hands the focus of a hidden item to the focus scope around it, or
    // leaves it there: either way it moves on once the logic's handler has
    // shown what it shows instead. A screen being replaced, or covered by
    // the interstitial, keeps its focus for when it shows again; focus the
    // student moved meanwhile stays where it is.
    function moveFocusOn(lost) {
        const now = page.focusedItem
        if (!page.visible || !lost || lost.visible) return
        if (now && now !== lost && page.meaningful(now)) return
        const next = page.focusAfter(lost) || page.controlNear(lost)
        ;(next || page.initialFocus || page).forceActiveFocus()
    }
    // The content scrolls to show the item that takes the focus, its ring
    // whole: Tab may reach a control below the fold.
    function scrollToShow(item) {
        let inside = false
        for (let it = item; it && !inside; it = it.parent) inside = it === scroller.contentItem
        if (!inside) return
        const ring = Theme.focusGap + Theme.focusWidth
        const r = item.mapToItem(scroller.contentItem, 0, 0, item.width, item.height)
        const most = Math.max(0, scroller.contentHeight - scroller.height)
        if (r.y - ring < scroller.contentY)
            scroller.contentY = Math.max(0, r.y - ring)
        else if (r.y + r.height + ring > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(most, r.y + r.height + ring - scroller.height)
    }
    // An item the logic has just shown, brought into view as the layout
    // places it: the content grows with it only once the layout has run.
    // A drag of the student's lets it be.
    property Item revealing: null
    function reveal(item) {
        revealing = item
        QmlBridge.later(() => { if (page.revealing) page.scrollToShow(page.revealing) })
    }
    // The first control shown after `lost` in reading order, else the last
    // one before it. (Qt's own Tab chain, asked from a hidden item, may
    // answer with a container.)
    function controlNear(lost) {
        let before = null
        let passed = false
        // Hidden items are looked into only to find where `lost` stood.
        const walk = (item, shown) => {
            if (item === lost) {
                passed = true
                return null
            }
            shown = shown && item.visible
            if (shown && item.activeFocusOnTab && item.enabled) {
                if (passed) return item
                before = item
            }
            for (let i = 0; i < item.children.length; ++i) {
                const found = walk(item.children[i], shown)
                if (found) return found
            }
            return null
        }
        return walk(page, true) || before
    }
    Keys.onPressed: event => {
        // Qt moves the focus on Tab only from an item in the Tab chain:
        // from the title or the display (which are not) it would start
        // over at the window's first control rather than go on from there.
        const backward = event.key === Qt.Key_Backtab
                         || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))
        if ((event.key === Qt.Key_Tab || backward) && page.focusedItem
                && !page.focusedItem.activeFocusOnTab) {
            page.focusedItem.nextItemInFocusChain(!backward).forceActiveFocus(Qt.TabFocusReason)
            event.accepted = true
            return
        }
        const roles = page.keyRoles
        let control = ""
        if (event.key === Qt.Key_Escape) control = roles.back ?? ""
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) control = roles.primary ?? ""
        else if (event.key === Qt.Key_Backspace) control = roles.erase ?? ""
        else if (event.key === Qt.Key_Delete) control = roles.clear ?? ""
        const typed = (roles.typed ?? {})[event.text]
        if (event.text !== "" && typed !== undefined) control = typed
        if (control !== "") {
            page.tapByKey(control)
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        antialiasing: true
    }

    RowLayout {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gap
        spacing: Theme.gap

        // A screen without a back or settings control has no such item at all.
        Loader {
            active: page.hasBack
            visible: active
            sourceComponent: TapButton {
                control: "indietro"
                caption: "indietro_testo"
                kind: "quiet"
            }
        }
        // The title stays centred whatever stands beside it.
        Item {
            visible: !page.hasBack
            implicitWidth: Theme.touch
        }
        PartText {
            id: title
            objectName: page.titleName
            visible: page.titleName !== ""
            Layout.fillWidth: true
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }
        Item {
            visible: page.titleName === ""
            Layout.fillWidth: true
        }
        Loader {
            active: page.hasSettings
            visible: active
            sourceComponent: TapButton {
                control: "impostazioni"
                caption: "impostazioni_testo"
                kind: "quiet"
            }
        }
        Item {
            visible: !page.hasSettings
            implicitWidth: Theme.touch
        }
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: Theme.gap
        contentWidth: width
        contentHeight: column.height + 2 * Theme.gapLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height + 0.5
        onContentHeightChanged: {
            if (page.revealing && page.revealing.visible) page.scrollToShow(page.revealing)
        }
        onMovementStarted: page.revealing = null

        ColumnLayout {
            id: column
            x: (scroller.width - width) / 2
            y: Theme.gapLarge
            width: Math.min(scroller.width - 2 * Theme.margin,
                            Theme.wide ? Theme.maxContentWidthWide : Theme.maxContentWidth)
            height: Math.max(implicitHeight, scroller.height - 2 * Theme.gapLarge)
            spacing: Theme.gapLarge
        }
    }
}
