#pragma once
// Translates one Italian interface text into the stored language, on request.
#include <string>

namespace Orvanti::Traduttore {

class Traduttore_script {
  public:
    Traduttore_script() = delete;
    // Reads the stored language afresh on every call; a text that is not a key comes back
    // unchanged.
    static std::string Traduzione(const std::string& label);
};

}  // namespace Orvanti::Traduttore
