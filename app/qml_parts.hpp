#pragma once
// The platform's parts over Qt Quick items: a label is a PartText item whose
// `value` the logic writes (the adapter keeps the exact text, the item may
// draw it its own way), a text field is the text the student types, an
// image is a tint, an element is an item's own visibility. Each tells its
// screen's notice when what it shows changes.
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/ui.hpp"
#include "core/screens/hosted_screen.hpp"

namespace Orvanti::app {

// While `*holding` is true (its screen is opening) a text set is only
// kept; draw() then shows the last one.
class QuickLabel final : public platform::Label {
  public:
    QuickLabel(QQuickItem* item, const bool* holding, screens::ChangeNotice notice)
        : item_(item), holding_(holding), notice_(std::move(notice)) {}
    std::string text() const override { return text_; }
    void set_text(const std::string& text) override;
    void draw();

  private:
    QPointer<QQuickItem> item_;
    const bool* holding_;
    std::string text_;
    screens::ChangeNotice notice_;
};

// What the student types is the state here: the field's own text.
class QuickTextField final : public platform::Label {
  public:
    QuickTextField(QQuickItem* item, screens::ChangeNotice notice)
        : item_(item), notice_(std::move(notice)) {}
    std::string text() const override;
    void set_text(const std::string& text) override;

  private:
    QPointer<QQuickItem> item_;
    screens::ChangeNotice notice_;
};

class QuickImage final : public platform::Image {
  public:
    QuickImage(QQuickItem* item, screens::ChangeNotice notice)
        : item_(item), notice_(std::move(notice)) {}
    void set_color(platform::Rgba color) override;
    platform::Rgba color() const override { return color_; }

  private:
    QPointer<QQuickItem> item_;
    platform::Rgba color_;
    screens::ChangeNotice notice_;
};

class QuickElement final : public screens::HostedElement {
  public:
    QuickElement(QQuickItem* item, bool visible, bool on_overlay, screens::ChangeNotice notice);
    void show() override { set(true); }
    void hide() override { set(false); }
    bool visible() const override { return visible_; }

  private:
    void set(bool visible);
    QPointer<QQuickItem> item_;
    bool visible_;
    screens::ChangeNotice notice_;
};

}  // namespace Orvanti::app
