#include "core/entry/board_opener.hpp"

#include <utility>

#include "core/platform/registry.hpp"
#include "core/session/session.hpp"

namespace Orvanti::entry {

void open_board(session::Session& session, BoardKind kind, const BoardValues& values) {
    session.entry.set_entry_slots(values[0], values[1], values[2], values[3]);
    session.platform().load_screen(board_screen(kind));
}

// The first start's language and consent come first: their screens lead
// back to the menu, which opens the board then.
void BoardOpener::Apertura() {
    session::Session& s = session();
    if (!s.board_to_open || s.navigator().load_pending()) return;
    const WrittenBoard board = *std::exchange(s.board_to_open, std::nullopt);
    open_board(s, board.kind, board.values);
}

void BoardOpener::registra(platform::Registry& registry) {
    registry.add<BoardOpener>("BoardOpener").opening(&BoardOpener::Apertura);
}

}  // namespace Orvanti::entry
