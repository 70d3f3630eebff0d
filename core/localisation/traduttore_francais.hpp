#pragma once
// French dictionary: gives the French form of an Italian interface text, or the
// text unchanged when it is not one of the interface's texts.
#include <string>

namespace Orvanti::Traduttore::Lingue {

class Traduttore_Français {
  public:
    Traduttore_Français() = delete;

    static std::string Traduzione_Français(const std::string& label);
};

}  // namespace Orvanti::Traduttore::Lingue
