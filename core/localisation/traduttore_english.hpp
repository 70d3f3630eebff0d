#pragma once
// English dictionary: gives the English form of an Italian interface text, or the
// text unchanged when it is not one of the interface's texts.
#include <string>

namespace Orvanti::Traduttore::Lingue {

class Traduttore_English {
  public:
    Traduttore_English() = delete;

    static std::string Traduzione_English(const std::string& label);
};

}  // namespace Orvanti::Traduttore::Lingue
