#pragma once
// A board opened filled: the four values in the entry slots and the board
// that takes them loaded, as a student would have typed them. The history
// reopens its entries so, and the main menu gives way to the board a
// session was started with (the app's --board, a link), once the first
// start has nothing more to ask.
#include "core/entry/written_board.hpp"
#include "core/platform/component.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::session {
class Session;
}

namespace Orvanti::entry {

// Writes the values into the entry slots and loads the board of `kind`.
void open_board(session::Session& session, BoardKind kind, const BoardValues& values);

// On the main menu: opens the session's board to open, when it has one and
// nothing before it on the menu sent the student elsewhere.
class BoardOpener : public platform::Component {
  public:
    void Apertura();

    static void registra(platform::Registry& registry);
};

}  // namespace Orvanti::entry
