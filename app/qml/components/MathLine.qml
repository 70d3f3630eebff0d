pragma ComponentBehavior: Bound
import QtQuick
import Proporzioni

// Items set one after the other, level on the maths axis: a sign and its
// operand, the factors of a product with a middle dot, the operands of a
// relation with its operators spaced as in print, formulas side by side a
// quad apart (a row).
MathBox {
    id: box
    readonly property string kind: tree && tree.kind ? tree.kind : "row"
    // The items, with the room before each in ems: operators are atoms of
    // their own between the operands.
    readonly property var entries: {
        const out = []
        const ops = tree && tree.operators ? tree.operators : []
        const add = (t, before) => out.push({ tree: t, before: out.length === 0 ? 0 : before })
        const op = text => ({ kind: "op", text: text })
        switch (kind) {
        case "sign":
            add(op(tree.text), 0)
            add(parts[0], 0.06)
            break
        case "product":
            parts.forEach((p, i) => {
                if (i > 0) add(op("⋅"), 0.2)
                add(p, 0.2)
            })
            break
        case "relation":
            parts.forEach((p, i) => {
                if (i > 0) add(op(ops[i - 1]), 0.3)
                if (p.kind !== "row" || p.children.length > 0) add(p, 0.3)
            })
            break
        default:
            parts.forEach(p => add(p, 1.5))
        }
        return out
    }
    axis: 0

    function place() {
        let above = 0
        let below = 0
        for (let i = 0; i < items.count; ++i) {
            const it = items.itemAt(i) as MathChild
            if (!it) continue
            above = Math.max(above, it.axis)
            below = Math.max(below, it.implicitHeight - it.axis)
        }
        let x = 0
        for (let i = 0; i < items.count; ++i) {
            const it = items.itemAt(i) as MathChild
            if (!it) continue
            x += it.before * em
            it.x = x
            it.y = above - it.axis
            x += it.implicitWidth
        }
        axis = above
        implicitWidth = x
        implicitHeight = above + below
    }

    Repeater {
        id: items
        model: box.entries
        onItemAdded: box.place()
        onItemRemoved: box.place()
        MathChild {
            required property var modelData
            tree: modelData.tree
            before: modelData.before
            size: box.pixelSize
            ink: box.color
            depth: box.depth
            onImplicitWidthChanged: box.place()
            onImplicitHeightChanged: box.place()
            onAxisChanged: box.place()
        }
    }
}
