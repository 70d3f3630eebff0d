#pragma once
// The history screen: one row for each entry, newest first, with the
// proportion as it was typed and what came of it; a tap on a row reopens
// its board with its values in place. Clearing the history asks first.
#include <cstddef>
#include <string>
#include <vector>

#include "core/history/history.hpp"
#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::history {

class Cronologia : public platform::Component {
  public:
    // Row i (from 0, the newest) and its two labels.
    std::vector<platform::Element*> Righe = std::vector<platform::Element*>(History::capacity);
    std::vector<platform::Label*> Proporzioni = std::vector<platform::Label*>(History::capacity);
    std::vector<platform::Label*> Risultati = std::vector<platform::Label*>(History::capacity);
    platform::Element* Voci = nullptr;      // the list of rows
    platform::Element* Vuota = nullptr;     // says that there is nothing yet
    platform::Element* Azioni = nullptr;    // the control that clears it
    platform::Element* Conferma = nullptr;  // the question before clearing

    void Apertura();
    void Apri_voce(std::size_t index);
    void Chiedi_svuota();
    void Svuota();
    void Annulla_svuota();

    // The names of row i's element, labels, control and operation (from 1,
    // as the screen counts them).
    static std::string row_name(std::size_t number);
    static std::string control_name(std::size_t number);
    static std::string proportion_name(std::size_t number);
    static std::string result_name(std::size_t number);
    static std::string operation_name(std::size_t number);

    static void registra(platform::Registry& registry);

  private:
    void show_entries();
};

// What a row says of an entry, in the shown language: the proportion as
// typed (an empty slot as "0", as the solve wrote it) and the result, the
// message or the verdict.
std::string entry_proportion(const HistoryEntry& entry);
std::string entry_result(const HistoryEntry& entry, const platform::Platform& preferences);

}  // namespace Orvanti::history
