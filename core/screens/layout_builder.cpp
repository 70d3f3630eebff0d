#include "core/screens/layout_builder.hpp"

#include <stdexcept>

namespace Orvanti::screens {

LayoutBuilder& LayoutBuilder::label(const std::string& name, const std::string& text,
                                    const std::string& parent) {
    // Labels, text fields and images are declared visible; element() is the one call that can
    // start a part hidden.
    layout_.parts.push_back({name, PartKind::Label, text, true, parent});
    return *this;
}

LayoutBuilder& LayoutBuilder::translated(const std::string& name, const std::string& text,
                                         const std::string& parent) {
    label(name, text, parent);
    // The counter gives each translator its own id within the screen: traduttore_1, traduttore_2
    // and so on. Inserting a translated label therefore shifts the ids of those after it.
    return component("traduttore_" + std::to_string(++translators_), "Traduttore_text",
                     {{"Label", name}});
}

LayoutBuilder& LayoutBuilder::worded(const std::string& name, const std::string& key,
                                     const std::string& parent) {
    label(name, key, parent);
    return component("parole_" + std::to_string(++translators_), "AppWordsText", {{"Label", name}});
}

LayoutBuilder& LayoutBuilder::text_field(const std::string& name, const std::string& parent) {
    layout_.parts.push_back({name, PartKind::TextField, "", true, parent});
    return *this;
}

LayoutBuilder& LayoutBuilder::image(const std::string& name, const std::string& parent) {
    layout_.parts.push_back({name, PartKind::Image, "", true, parent});
    return *this;
}

LayoutBuilder& LayoutBuilder::element(const std::string& name, bool visible,
                                      const std::string& parent) {
    layout_.parts.push_back({name, PartKind::Element, "", visible, parent});
    return *this;
}

LayoutBuilder& LayoutBuilder::component(const std::string& id, const std::string& kind,
                                        std::vector<std::pair<std::string, std::string>> refs,
                                        const std::string& element) {
    // The stored order differs from the argument order: the element comes before the references.
    layout_.components.push_back({id, kind, element, std::move(refs)});
    return *this;
}

LayoutBuilder& LayoutBuilder::control(const std::string& name, const std::string& caption,
                                      const std::string& component, const std::string& operation,
                                      const std::string& parent, const std::string& image) {
    // The image is the last argument but is stored third. The fields are filled by position and
    // the arguments are strings, so a swapped pair would still compile.
    layout_.controls.push_back({name, caption, image, component, operation, parent, {}});
    return *this;
}

LayoutBuilder& LayoutBuilder::also(const std::string& component, const std::string& operation) {
    if (layout_.controls.empty())
        throw std::logic_error(layout_.name + ": also() before a control");
    // Attaches to the control added last, even if labels or components were added since. With no
    // control yet there is nothing to attach to, hence the exception above.
    layout_.controls.back().also.emplace_back(component, operation);
    return *this;
}

LayoutBuilder& LayoutBuilder::button(const std::string& name, const std::string& caption_text,
                                     const std::string& component, const std::string& operation,
                                     const std::string& parent) {
    // button("calcola", ...) yields the label "calcola_testo", its translator and the control
    // "calcola". Caption and control get the same parent, so they appear together.
    translated(name + "_testo", caption_text, parent);
    return control(name, name + "_testo", component, operation, parent);
}

LayoutBuilder& LayoutBuilder::worded_button(const std::string& name, const std::string& caption_key,
                                            const std::string& component,
                                            const std::string& operation,
                                            const std::string& parent) {
    worded(name + "_testo", caption_key, parent);
    return control(name, name + "_testo", component, operation, parent);
}

LayoutBuilder& LayoutBuilder::scene() {
    return component("scene", "Scene");
}

}  // namespace Orvanti::screens
