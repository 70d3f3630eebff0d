#include "app/math_layout.hpp"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace Orvanti::app {

using presentation::MathKind;
using presentation::MathNode;

// Leaves width, height and axis alone, so the caller must work out the box that holds the part.
void MathLayout::place(const MathLayout& part, QPointF at) {
    for (Glyphs g : part.glyphs) {
        g.baseline += at;
        glyphs.push_back(std::move(g));
    }
    for (const QRectF& r : part.rules) rules.push_back(r.translated(at));
    for (Stroke s : part.strokes) {
        s.line.translate(at);
        strokes.push_back(s);
    }
}

namespace {

// Spacing in ems, as print sets it.
constexpr qreal sign_gap = 0.06;     // "−" and its operand
constexpr qreal product_gap = 0.2;   // either side of "⋅"
constexpr qreal relation_gap = 0.3;  // either side of "=" and ":"
constexpr qreal quad = 1.5;          // between the formulas of a row
constexpr qreal word_space = 0.3;    // between words and a formula among them
constexpr qreal raised_scale = 0.7;  // an exponent
constexpr qreal raise = 0.55;        // its axis above the base's
constexpr qreal fence_gap = 0.06;    // inside brackets
constexpr qreal line_gap = 0.35;     // between stacked lines
// Compounds with depth: at size 20 the outer fraction's parts are set at 20, those of a fraction
// inside it at 16, and one level deeper at 12.8.
constexpr qreal nested_scale = 0.8;  // a fraction inside a fraction
constexpr qreal italic_room = 0.06;  // an italic letter leans out of its box

// One item of a line and the room before it, in ems.
struct Item {
    MathLayout layout;
    // Ignored for the first item of a line, so builders may give every item the same gap.
    qreal before = 0;
};

class Setter {
  public:
    explicit Setter(const MathFonts& fonts) : fonts_(fonts) {}

    MathLayout set(const MathNode& n, qreal size, int depth) const {
        switch (n.kind) {
            case MathKind::Number:
                return atom(QString::fromStdString(n.text), size, false, false);
            case MathKind::Identifier:
                return atom(QString::fromStdString(n.text), size, true, false);
            case MathKind::Text:
                return atom(QString::fromStdString(n.text), size, false, true);
            case MathKind::Sign:
                return line({{atom(QString::fromStdString(n.text), size), 0},
                             {set(n.children.front(), size, depth), sign_gap}},
                            size);
            case MathKind::Fraction:
                return fraction(n, size, depth);
            case MathKind::Radical:
                return radical(n, size, depth);
            case MathKind::Product:
                return product(n, size, depth);
            case MathKind::Power:
                return power(n, size, depth);
            case MathKind::Relation:
                return relation(n, size, depth);
            case MathKind::Row: {
                std::vector<Item> items;
                for (std::size_t i = 0; i < n.children.size(); ++i) {
                    const bool words = i > 0 && (n.children[i - 1].kind == MathKind::Text ||
                                                 n.children[i].kind == MathKind::Text);
                    items.push_back({set(n.children[i], size, depth), words ? word_space : quad});
                }
                return line(std::move(items), size);
            }
            case MathKind::Lines:
                break;
        }
        return lines(n, size, depth);
    }

  private:
    QFont font(qreal size, bool italic, bool text) const {
        QFont f(text ? fonts_.text : fonts_.maths);
        // Qt takes whole pixel sizes above zero, so 12.8 is set as 13; gaps go on using the
        // unrounded size.
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
        f.setItalic(italic);
        return f;
    }

    // Whole pixels and never under 1: size 24 gives 1.8, so 2, while size 6 gives 0.45, which
    // rounds to 0 and is lifted to 1.
    static qreal rule(qreal size) { return std::max<qreal>(1, std::round(size * 0.075)); }

    // The maths axis under the top of a line of type: the middle of its minus.
    qreal axis_of(const QFont& f) const {
        const QFontMetricsF m(f);
        // The bounding box is relative to the baseline with y growing downwards, so the minus has
        // a negative centre: ascent 16 and centre -5 put the axis at 11.
        return m.ascent() + m.tightBoundingRect(QStringLiteral("\u2212")).center().y();
    }

    MathLayout atom(const QString& text, qreal size, bool italic = false,
                    bool words = false) const {
        const QFont f = font(size, italic, words);
        const QFontMetricsF m(f);
        MathLayout out;
        out.width = m.horizontalAdvance(text) + (italic ? size * italic_room : 0);
        out.height = m.height();
        // Measured on the upright maths font whatever font the text uses, so all atoms of one size
        // share an axis.
        out.axis = axis_of(font(size, false, false));
        out.glyphs.push_back({QPointF(0, m.ascent()), text, f});
        return out;
    }

    // Level on the axis, one after the other.
    static MathLayout line(std::vector<Item> items, qreal size) {
        // The line must hold the tallest reach on each side of the axis, not just the tallest
        // item. With axis 10 in height 24 beside axis 25 in height 50, above and below are both
        // 25, and the first item drops by 15.
        qreal above = 0;
        qreal below = 0;
        for (const Item& i : items) {
            above = std::max(above, i.layout.axis);
            below = std::max(below, i.layout.height - i.layout.axis);
        }
        MathLayout out;
        qreal x = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) x += items[i].before * size;
            out.place(items[i].layout, QPointF(x, above - items[i].layout.axis));
            x += items[i].layout.width;
        }
        out.width = x;
        out.height = above + below;
        out.axis = above;
        return out;
    }

    // A signed factor after the first is set in brackets, 3 ⋅ (−20), which
    // grow with a built-up fraction inside them.
    MathLayout product(const MathNode& n, qreal size, int depth) const {
        const QString dot = QStringLiteral("\u22c5");
        std::vector<Item> items;
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            const MathNode& f = n.children[i];
            if (i > 0) items.push_back({atom(dot, size), product_gap});
            MathLayout factor = set(f, size, depth);
            if (i > 0 && f.kind == MathKind::Sign) factor = fenced(std::move(factor), size);
            items.push_back({std::move(factor), product_gap});
        }
        return line(std::move(items), size);
    }

    MathLayout fenced(MathLayout inner, qreal size) const {
        const qreal text_height = atom(QStringLiteral("("), size).height;
        const qreal fence_size =
            inner.height > text_height * 1.1 ? size * inner.height / text_height : size;
        return line({{atom(QStringLiteral("("), fence_size), 0},
                     {std::move(inner), fence_gap},
                     {atom(QStringLiteral(")"), fence_size), fence_gap}},
                    size);
    }

    // The exponent smaller, its axis raised above the base's: 10⁻⁷.
    MathLayout power(const MathNode& n, qreal size, int depth) const {
        const MathLayout base = set(n.children[0], size, depth);
        const MathLayout exponent = set(n.children[1], size * raised_scale, depth);
        const qreal gap = size * 0.04;
        const qreal exponent_top = base.axis - size * raise - exponent.axis;
        const qreal shift = std::max<qreal>(0, -exponent_top);
        MathLayout out;
        out.place(base, QPointF(0, shift));
        out.place(exponent, QPointF(base.width + gap, exponent_top + shift));
        out.width = base.width + gap + exponent.width;
        out.height = std::max(shift + base.height, exponent_top + shift + exponent.height);
        out.axis = shift + base.axis;
        return out;
    }

    // An operand left empty ("x = " with nothing after it) takes no room.
    MathLayout relation(const MathNode& n, qreal size, int depth) const {
        std::vector<Item> items;
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            // Needs one operator fewer than there are children. The sign is added even when the
            // operand after it is empty, so "x =" keeps its "=".
            if (i > 0)
                items.push_back(
                    {atom(QString::fromStdString(n.operators[i - 1]), size), relation_gap});
            if (!presentation::is_empty(n.children[i]))
                items.push_back({set(n.children[i], size, depth), relation_gap});
        }
        return line(std::move(items), size);
    }

    // Expects two children, top then bottom. At size 50 with parts 60 high, the gap is 7 and the
    // bar 4: the bar starts at 67, the bottom part at 78, and the height is 138.
    MathLayout fraction(const MathNode& n, qreal size, int depth) const {
        const qreal part_size = depth > 0 ? size * nested_scale : size;
        const MathLayout top = set(n.children[0], part_size, depth + 1);
        const MathLayout bottom = set(n.children[1], part_size, depth + 1);
        const qreal gap = size * 0.14;
        const qreal pad = size * 0.12;
        const qreal bar = rule(size);
        MathLayout out;
        out.width = std::max(top.width, bottom.width) + 2 * pad;
        out.place(top, QPointF((out.width - top.width) / 2, 0));
        out.rules.emplace_back(0, top.height + gap, out.width, bar);
        out.place(bottom, QPointF((out.width - bottom.width) / 2, top.height + 2 * gap + bar));
        out.height = top.height + bottom.height + 2 * gap + bar;
        // The middle of the bar, 69 in that example, so line() sets the bar level with a minus
        // beside it.
        out.axis = top.height + gap + bar / 2;
        return out;
    }

    MathLayout radical(const MathNode& n, qreal size, int depth) const {
        const MathLayout radicand = set(presentation::radicand_of(n), size, depth);
        const MathNode* coefficient = presentation::coefficient_of(n);
        const qreal t = rule(size);
        const qreal gap = size * 0.12;
        const qreal high = radicand.height + gap + t;
        // The sign widens with a tall radicand: at size 50 it is 27.5 wide until `high` passes
        // about 92, then 0.3 of the height.
        const qreal w = std::max(size * 0.55, high * 0.3);

        MathLayout sign;
        sign.height = high;
        // The radicand's own axis, moved down by as much as the radicand is below, so what is
        // under the root stays level with its neighbours.
        sign.axis = gap + t + radicand.axis;
        qreal x = 0;
        if (n.index > 2) {
            const MathLayout index = atom(QString::number(n.index), size * 0.55);
            // The index ends at 0.4 of the sign's width; a wider one pushes the sign right instead
            // of starting left of zero. With w 27.5 that mark is 11: an index 8 wide starts at 3,
            // one 15 wide starts at 0 and moves the sign by 4.
            const qreal index_x = std::max<qreal>(0, w * 0.4 - index.width);
            x = std::max<qreal>(0, index.width - w * 0.4);
            sign.place(index, QPointF(index_x, high * 0.58 - index.height));
        }
        // A short rise, the down stroke (heavier), the long up stroke.
        const QPointF start(x, high * 0.62);
        const QPointF crook(x + w * 0.2, high * 0.52);
        const QPointF bottom(x + w * 0.48, high - t);
        // Half the thickness down, on the centre line of the bar that the up stroke runs into.
        const QPointF top(x + w, t / 2);
        sign.strokes.push_back({QLineF(start, crook), t});
        sign.strokes.push_back({QLineF(crook, bottom), t * 1.6});
        sign.strokes.push_back({QLineF(bottom, top), t});
        const qreal radicand_x = x + w + size * 0.06;
        sign.width = radicand_x + radicand.width + size * 0.08;
        // Starts half a thickness before the stroke's end so that the two overlap at the corner.
        sign.rules.emplace_back(x + w - t / 2, 0, sign.width - (x + w - t / 2), t);
        sign.place(radicand, QPointF(radicand_x, gap + t));
        if (coefficient == nullptr) return sign;
        // The coefficient before the radical, a thin space apart: 2√2.
        return line({{set(*coefficient, size, depth), 0}, {sign, 0.08}}, size);
    }

    // Two passes, since centring needs the widest line first. The axis is half the height, which
    // centres the whole stack against its neighbours; no children give an empty box.
    MathLayout lines(const MathNode& n, qreal size, int depth) const {
        std::vector<MathLayout> parts;
        MathLayout out;
        for (const MathNode& c : n.children) {
            parts.push_back(set(c, size, depth));
            out.width = std::max(out.width, parts.back().width);
        }
        qreal y = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) y += size * line_gap;
            out.place(parts[i], QPointF((out.width - parts[i].width) / 2, y));
            y += parts[i].height;
        }
        out.height = y;
        out.axis = y / 2;
        return out;
    }

    const MathFonts& fonts_;
};

}  // namespace

// Starts outside any fraction, at depth 0. The glyphs hold their own QFont copies, so the result
// does not depend on `fonts` afterwards.
MathLayout lay_out(const MathNode& node, qreal pixel_size, const MathFonts& fonts) {
    return Setter(fonts).set(node, pixel_size, 0);
}

}  // namespace Orvanti::app
