#pragma once
// One maths tree from the typesetter (as the screen state gives it)
// drawn as MathLayout sets it, as one painted item: a formula costs one
// item however many pieces it has. It draws at `drawScale` of its natural
// size, which a label sets to fit the formula into its room.
#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantMap>

#include "app/math_layout.hpp"

namespace Orvanti::app {

// Not final: QML makes its elements by deriving from them.
class MathView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap tree READ tree WRITE set_tree NOTIFY treeChanged)
    Q_PROPERTY(qreal pixelSize READ pixel_size WRITE set_pixel_size NOTIFY layoutChanged)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY colorChanged)
    Q_PROPERTY(QString fontFamily READ font_family WRITE set_font_family NOTIFY layoutChanged)
    Q_PROPERTY(QString textFamily READ text_family WRITE set_text_family NOTIFY layoutChanged)
    Q_PROPERTY(qreal drawScale READ draw_scale WRITE set_draw_scale NOTIFY drawScaleChanged)
    // The formula's size at full scale, and its maths axis from the top.
    Q_PROPERTY(qreal naturalWidth READ natural_width NOTIFY layoutChanged)
    Q_PROPERTY(qreal naturalHeight READ natural_height NOTIFY layoutChanged)
    Q_PROPERTY(qreal axis READ axis NOTIFY layoutChanged)

  public:
    explicit MathView(QQuickItem* parent = nullptr);

    const QVariantMap& tree() const { return tree_; }
    void set_tree(const QVariantMap& tree);
    qreal pixel_size() const { return pixel_size_; }
    void set_pixel_size(qreal size);
    QColor color() const { return color_; }
    void set_color(const QColor& color);
    const QString& font_family() const { return fonts_.maths; }
    void set_font_family(const QString& family);
    const QString& text_family() const { return fonts_.text; }
    void set_text_family(const QString& family);
    qreal draw_scale() const { return draw_scale_; }
    void set_draw_scale(qreal scale);
    qreal natural_width() const { return layout_.width; }
    qreal natural_height() const { return layout_.height; }
    qreal axis() const { return layout_.axis; }

    void paint(QPainter* painter) override;

    // Sets and paints, off screen, a formula with each kind of piece in
    // this view's fonts and size, so that the fonts it will draw with are
    // loaded: a screen built ahead then draws its first maths without
    // loading any (the first load of a font was most of a first visit).
    void prepare() const;

  signals:
    void treeChanged();
    void layoutChanged();
    void drawScaleChanged();
    void colorChanged();

  private:
    void relayout();
    void draw(QPainter* painter, const MathLayout& layout) const;

    QVariantMap tree_;
    presentation::MathNode node_;
    qreal pixel_size_ = 17;
    QColor color_ = Qt::black;
    MathFonts fonts_{QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")};
    qreal draw_scale_ = 1;
    MathLayout layout_;
};

}  // namespace Orvanti::app
