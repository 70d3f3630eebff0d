/*
 * Paints a formula from a layout that is computed ahead and kept. What alters the shape (tree,
 * type size, font families) goes through relayout, which renews the layout and the implicit size
 * and asks for a repaint. Colour and draw scale leave the layout alone, and paint only reads it.
 * Setters return early when the value is unchanged, so they send no needless signals.
 */
#include "app/math_view.hpp"

#include <QPainter>
#include <QPen>

#include "app/math_tree.hpp"

namespace Orvanti::app {

MathView::MathView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setFlag(ItemHasContents, true);
}

void MathView::set_tree(const QVariantMap& tree) {
    if (tree == tree_) return;
    tree_ = tree;
    // The parsed node is kept, so a new size or font lays it out again without reading the map.
    node_ = math_node(tree_);
    relayout();
    emit treeChanged();
}

void MathView::set_pixel_size(qreal size) {
    // The comparison is relative and needs non-zero values; the stored size starts at 17 and zero
    // is refused.
    if (qFuzzyCompare(size, pixel_size_) || size <= 0) return;
    pixel_size_ = size;
    relayout();
}

void MathView::set_color(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit colorChanged();
}

void MathView::set_font_family(const QString& family) {
    if (family == fonts_.maths) return;
    fonts_.maths = family;
    relayout();
}

void MathView::set_text_family(const QString& family) {
    if (family == fonts_.text) return;
    fonts_.text = family;
    relayout();
}

void MathView::set_draw_scale(qreal scale) {
    if (qFuzzyCompare(scale, draw_scale_) || scale <= 0) return;
    draw_scale_ = scale;
    setImplicitSize(layout_.width * draw_scale_, layout_.height * draw_scale_);
    update();
    emit drawScaleChanged();
}

void MathView::relayout() {
    layout_ = lay_out(node_, pixel_size_, fonts_);
    setImplicitSize(layout_.width * draw_scale_, layout_.height * draw_scale_);
    update();
    emit layoutChanged();
}

void MathView::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    // Drawn from the top left, at the scale the label chose, centred in the
    // item when the item is larger.
    painter->translate((width() - layout_.width * draw_scale_) / 2,
                       (height() - layout_.height * draw_scale_) / 2);
    // Scaling after the translation keeps the offset in item pixels: a layout 200 wide at scale
    // 0.5 in an item 300 wide starts at (300 - 100) / 2 = 100.
    painter->scale(draw_scale_, draw_scale_);
    // This pen colours the text, so the text is drawn before the strokes, which replace the pen.
    painter->setPen(color_);
    for (const MathLayout::Glyphs& g : layout_.glyphs) {
        painter->setFont(g.font);
        painter->drawText(g.baseline, g.text);
    }
    for (const QRectF& r : layout_.rules) painter->fillRect(r, color_);
    for (const MathLayout::Stroke& s : layout_.strokes) {
        painter->setPen(QPen(color_, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawLine(s.line);
    }
}

}  // namespace Orvanti::app
