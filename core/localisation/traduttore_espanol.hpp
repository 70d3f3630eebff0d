#pragma once
// Spanish dictionary: gives the Spanish form of an Italian interface text, or the
// text unchanged when it is not one of the interface's texts.
#include <string>

namespace Orvanti::Traduttore::Lingue {

class Traduttore_Español {
  public:
    Traduttore_Español() = delete;

    static std::string Traduzione_Español(const std::string& label);
};

}  // namespace Orvanti::Traduttore::Lingue
