#pragma once
// Translates one Italian interface text into the stored language, on request.
#include <string>

namespace Orvanti::platform {
class Platform;
}

namespace Orvanti::Traduttore {

class Traduttore_script {
  public:
    Traduttore_script() = delete;
    // Reads the language stored in `preferences` afresh on every call; a
    // text that is not a key comes back unchanged.
    static std::string Traduzione(const std::string& label, const platform::Platform& preferences);
};

}  // namespace Orvanti::Traduttore
