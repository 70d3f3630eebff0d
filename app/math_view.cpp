#include "app/math_view.hpp"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "app/math_tree.hpp"
#include "core/presentation/typesetter.hpp"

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
    // Drawn from the top left, at the scale the label chose, centred in the
    // item when the item is larger.
    painter->translate((width() - layout_.width * draw_scale_) / 2,
                       (height() - layout_.height * draw_scale_) / 2);
    painter->scale(draw_scale_, draw_scale_);
    draw(painter, layout_);
}

void MathView::draw(QPainter* painter, const MathLayout& layout) const {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(color_);
    for (const MathLayout::Glyphs& g : layout.glyphs) {
        painter->setFont(g.font);
        painter->drawText(g.baseline, g.text);
    }
    for (const QRectF& r : layout.rules) painter->fillRect(r, color_);
    for (const MathLayout::Stroke& s : layout.strokes) {
        painter->setPen(QPen(color_, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawLine(s.line);
    }
}

void MathView::prepare() const {
    using presentation::MathKind;
    using presentation::MathNode;
    // A proportion with its x, a root with a coefficient, a fraction, a
    // power and words: every font and size the setter picks.
    MathNode sample{MathKind::Row, "", 0, {}, {}};
    for (const char* text : {"x : 9 = 12 : 30", "2√3 ∙ 3/4 − 1E-05"})
        sample.children.push_back(presentation::typeset(text));
    sample.children.push_back({MathKind::Text, "Proporzione", 0, {}, {}});
    const MathLayout layout = lay_out(sample, pixel_size_, fonts_);
    QImage image(std::max(1, static_cast<int>(layout.width)),
                 std::max(1, static_cast<int>(layout.height)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(&painter, layout);
}

}  // namespace Orvanti::app
