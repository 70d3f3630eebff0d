#pragma once
// Small builder that keeps the screen tables readable.
#include <string>
#include <utility>
#include <vector>

#include "core/screens/screen_layout.hpp"

namespace Orvanti::screens {

class LayoutBuilder {
  public:
    explicit LayoutBuilder(std::string name) { layout_.name = std::move(name); }

    // A label with its authored text.
    LayoutBuilder& label(const std::string& name, const std::string& text = "",
                         const std::string& parent = "");
    // A label whose authored Italian text is translated when the screen opens.
    LayoutBuilder& translated(const std::string& name, const std::string& text,
                              const std::string& parent = "");
    // A label whose authored Italian text is a key of the app's own words
    // table, put in the shown language when the screen opens.
    LayoutBuilder& worded(const std::string& name, const std::string& key,
                          const std::string& parent = "");
    // A field the student types into; components read it as a label.
    LayoutBuilder& text_field(const std::string& name, const std::string& parent = "");
    LayoutBuilder& image(const std::string& name, const std::string& parent = "");
    LayoutBuilder& element(const std::string& name, bool visible = true,
                           const std::string& parent = "");
    LayoutBuilder& component(const std::string& id, const std::string& kind,
                             std::vector<std::pair<std::string, std::string>> refs = {},
                             const std::string& element = "");
    LayoutBuilder& control(const std::string& name, const std::string& caption,
                           const std::string& component, const std::string& operation,
                           const std::string& parent = "", const std::string& image = "");
    // Makes the control added last run one more operation after its own.
    LayoutBuilder& also(const std::string& component, const std::string& operation);
    // A button with a translated caption label of its own (named name + "_testo").
    LayoutBuilder& button(const std::string& name, const std::string& caption_text,
                          const std::string& component, const std::string& operation,
                          const std::string& parent = "");

    // The same, captioned by a key of the app's own words table.
    LayoutBuilder& worded_button(const std::string& name, const std::string& caption_key,
                                 const std::string& component, const std::string& operation,
                                 const std::string& parent = "");

    // Navigation component "scene", present on every screen with navigation controls.
    LayoutBuilder& scene();

    ScreenLayout build() { return std::move(layout_); }

  private:
    ScreenLayout layout_;
    int translators_ = 0;
};

}  // namespace Orvanti::screens
