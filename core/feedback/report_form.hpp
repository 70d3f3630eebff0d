#pragma once
// The feedback screen's form: the student's description, and the send that
// hands it with a picture of the screen the student came from to the
// platform, which keeps the report until its service has taken it.
#include <memory>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::feedback {

class ReportForm : public platform::Component {
  public:
    platform::Label* Descrizione = nullptr;  // the multi-line text field
    platform::Label* Stato = nullptr;        // what became of the last send

    // Sends a non-blank description; the status reads "Invio segnalazione"
    // until the platform answers, then "✓" (the field is emptied) or the
    // failure text.
    void Invia();

    static void registra(platform::Registry& registry);

  private:
    // The answer may come after the student has left the screen.
    std::shared_ptr<ReportForm*> alive_ = std::make_shared<ReportForm*>(this);
    bool sending_ = false;
};

}  // namespace Orvanti::feedback
