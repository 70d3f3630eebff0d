#pragma once
// Where each piece of a maths tree goes when it is set as a textbook sets
// it: numbers upright and letters in italics in the maths type, words in the
// interface's; a fraction built up over its bar; a radical in strokes as
// tall as its radicand, its vinculum over the radicand and its index in the
// crook, a coefficient before it; a true minus; a product's middle dot of
// text weight; relations and proportions spaced as in print; formulas of a
// row a quad apart; lines stacked. The items of one line are set level on
// the maths axis (the height of a minus sign), so "x =" stands level with a
// fraction's bar. Lengths are in pixels at the given type size.
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/presentation/math_node.hpp"

namespace Orvanti::app {

struct MathFonts {
    QString maths;  // numbers, letters, signs
    QString text;   // words that are not maths
};

struct MathLayout {
    struct Glyphs {
        QPointF baseline;  // where the text's baseline begins
        QString text;
        QFont font;
    };
    struct Stroke {
        QLineF line;
        qreal width = 1;
    };

    qreal width = 0;
    qreal height = 0;
    // From the top to the maths axis.
    qreal axis = 0;
    std::vector<Glyphs> glyphs;
    std::vector<QRectF> rules;  // fraction bars and vincula
    std::vector<Stroke> strokes;

    // `part` placed with its top left corner at `at`.
    void place(const MathLayout& part, QPointF at);
};

MathLayout lay_out(const presentation::MathNode& node, qreal pixel_size, const MathFonts& fonts);

}  // namespace Orvanti::app
