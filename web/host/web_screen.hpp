#pragma once
// One shown screen (or the developer panel) as the page sees it: the parts
// its layout names, each holding what the logic set (a label's exact text,
// an image's tint, an element's visibility, the text typed into a field).
// The page draws from these and is told when any of them changes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/screens/hosted_screen.hpp"
#include "core/text/json.hpp"

namespace Orvanti::web {

using screens::ChangeNotice;

class WebLabel final : public platform::Label {
  public:
    explicit WebLabel(ChangeNotice notice) : notice_(std::move(notice)) {}
    std::string text() const override { return text_; }
    void set_text(const std::string& text) override;

  private:
    std::string text_;
    ChangeNotice notice_;
};

class WebImage final : public platform::Image {
  public:
    explicit WebImage(ChangeNotice notice) : notice_(std::move(notice)) {}
    void set_color(platform::Rgba color) override;
    platform::Rgba color() const override { return color_; }

  private:
    platform::Rgba color_;
    ChangeNotice notice_;
};

class WebElement final : public screens::HostedElement {
  public:
    WebElement(bool visible, bool on_overlay, ChangeNotice notice)
        : HostedElement(on_overlay), visible_(visible), notice_(std::move(notice)) {}
    void show() override { set(true); }
    void hide() override { set(false); }
    bool visible() const override { return visible_; }

  private:
    void set(bool visible);
    bool visible_;
    ChangeNotice notice_;
};

class WebScreen final : public screens::HostedScreen {
  public:
    WebScreen(const screens::ScreenLayout& layout, bool overlay, ChangeNotice notice);

    // Shown when every element group around it is.
    bool control_visible(const screens::ControlDecl& control) const override;

  private:
    std::unique_ptr<platform::Label> make_label(const screens::PartDecl& part) override;
    std::unique_ptr<platform::Label> make_text_field(const screens::PartDecl& part) override;
    std::unique_ptr<platform::Image> make_image(const screens::PartDecl& part) override;
    std::unique_ptr<screens::HostedElement> make_element(const screens::PartDecl& part) override;
};

// A layout as the page builds a screen from it: its parts and controls.
text::json::Value layout_json(const screens::ScreenLayout& layout);

}  // namespace Orvanti::web
