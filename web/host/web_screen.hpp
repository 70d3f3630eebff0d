#pragma once
// One shown screen (or the developer panel) as the page sees it: the parts
// its layout names, each holding what the logic set (a label's exact text,
// an image's tint, an element's visibility, the text typed into a field).
// The page draws from these and is told when any of them changes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/screens/navigator.hpp"

namespace Orvanti::web {

// Called whenever a part changes, so the page redraws once.
using ChangeNotice = std::function<void()>;

class WebLabel final : public platform::Label {
  public:
    WebLabel(std::string text, ChangeNotice notice)
        : text_(std::move(text)), notice_(std::move(notice)) {}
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
    WebScreen(const screens::ScreenLayout& layout, bool overlay, const ChangeNotice& notice);

    const screens::ScreenLayout& layout() const { return *layout_; }
    platform::Label* label(std::string_view name) override;
    platform::Image* image(std::string_view name) override;
    platform::Element* element(std::string_view name) override;
    // Shown when every element group around it is.
    bool control_visible(const screens::ControlDecl& control) const override;

    // The state the page draws: {"labels": {...}, "elements": {...}, "images": {...}}.
    std::string state_json() const;

  private:
    bool group_visible(const std::string& parent) const;

    const screens::ScreenLayout* layout_;
    std::map<std::string, std::unique_ptr<WebLabel>, std::less<>> labels_;
    std::map<std::string, std::unique_ptr<WebImage>, std::less<>> images_;
    std::map<std::string, std::unique_ptr<WebElement>, std::less<>> elements_;
};

// A layout as the page builds a screen from it: its parts and controls.
std::string layout_json(const screens::ScreenLayout& layout);

// A JSON string literal of UTF-8 text.
std::string json_quoted(std::string_view text);

}  // namespace Orvanti::web
