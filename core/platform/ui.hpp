#pragma once
// The parts of a screen that components hold references to. A null pointer
// is a part the screen layout did not provide.
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvanti::platform {

class Component;

class Label {
  public:
    virtual ~Label() = default;
    virtual std::string text() const = 0;
    virtual void set_text(const std::string& text) = 0;
};

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

class Image {
  public:
    virtual ~Image() = default;
    virtual void set_color(Rgba color) = 0;
    virtual Rgba color() const = 0;
};

class Element {
  public:
    virtual ~Element() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool visible() const = 0;
    // The component of the given kind that this element carries, or null.
    virtual Component* find_component(std::string_view kind) = 0;
    // Asks that the element, and the components it carries, outlive screen
    // loads. Only the overlay's elements (the developer panel's) can: the
    // overlay belongs to the navigator, while a screen owns its own parts.
    // A screen's element logs a warning and is not kept.
    virtual void keep_across_loads() = 0;
};

inline bool present(const Label* label) {
    return label != nullptr;
}

// A label the layout left out is skipped: writing it does nothing, reading
// it gives the empty text.
inline void set_text(Label* label, const std::string& text) {
    if (present(label)) label->set_text(text);
}
inline std::string text_of(const Label* label) {
    return present(label) ? label->text() : std::string();
}

}  // namespace Orvanti::platform
