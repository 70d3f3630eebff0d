#pragma once
// Steps screen: explains the last solve in two steps, the formula that gives
// x and the solution, each as a translated comment over three lines.
#include <string>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::solving {
struct ResultRecord;
}

namespace Orvanti::results {

class Start_Passaggi : public platform::Component {
  public:
    platform::Label* Proporzione = nullptr;
    platform::Label* Commento_1 = nullptr;
    platform::Label* Numeratore_1 = nullptr;
    platform::Label* Centrale_1 = nullptr;
    platform::Label* Denominatore_1 = nullptr;
    platform::Label* Commento_2 = nullptr;
    platform::Label* Numeratore_2 = nullptr;
    platform::Label* Centrale_2 = nullptr;
    platform::Label* Denominatore_2 = nullptr;

    void Apertura();

    static void registra(platform::Registry& registry);

  private:
    void classic_formula(const solving::ResultRecord& record);
    void continued_formula(const solving::ResultRecord& record);
    void product_over(const std::string& f1, const std::string& f2, const std::string& divisor);
    // `commento` already translated.
    void root_of_product(const std::string& commento, const std::string& f1, const std::string& f2);

    std::string x1_numeratore;
    std::string x1_centrale;
    std::string x1_denominatore;
};

}  // namespace Orvanti::results
