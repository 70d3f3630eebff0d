#pragma once
// Base of every screen component: an object that sits on a screen, holds
// references to that screen's parts and offers operations to its controls.
namespace Orvanti::platform {

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
};

}  // namespace Orvanti::platform
