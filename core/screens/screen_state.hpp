#pragma once
// What the shown screen shows, as one description both apps draw: each
// part's text as the logic set it and, where it is maths, its typeset tree
// and its words; each control's name in words and whether it is the chosen
// one of a choice; the board's slots (empty, x or a value) and their names;
// the checker's verdict; the result view on display; the chosen language
// and its tag; the keyboard's roles; the part that takes the focus when the
// screen opens; and what a screen reader should say after a tap. The Qt
// bridge hands it to QML and the web binding to the page under the same
// names (to_json); neither decides any of it. A feature that shows more
// adds it here once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/ui.hpp"
#include "core/presentation/math_node.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/solving/verdict.hpp"
#include "core/text/json.hpp"

namespace Orvanti::platform {
class Platform;
}

namespace Orvanti::session {
class Session;
}

namespace Orvanti::screens {

class Navigator;

// How a tap reached the app: pressed (a pointer, a screen reader's press,
// Space or Enter on a focused control), or typed on a keyboard. Hosts say
// which; nothing the state says depends on it.
enum class Input { Pressed, Typed };

// Maths as a screen draws it and a screen reader says it.
struct Typeset {
    presentation::MathNode tree;
    std::string words;
    friend bool operator==(const Typeset&, const Typeset&) = default;
};

struct PartState {
    std::string name;
    PartKind kind = PartKind::Label;
    std::string text;     // a label's or a field's text, exactly as the logic set it
    bool visible = true;  // an element's
    platform::Rgba tint;  // an image's
    // Where the screen draws the label as maths; a built-up formula is
    // carried by its central line.
    std::optional<Typeset> maths;
    // What a screen reader says for it, where that is not its text.
    std::string words;
};

struct ControlState {
    std::string name;
    std::string words;  // its accessible name: the caption, a glyph in words
    // For a control of a choice (the languages, the result's views):
    // whether it is the chosen one.
    std::optional<bool> checked;
};

enum class SlotFill { Empty, Unknown, Value };

// A board slot: a control whose caption label shows a position's value.
struct SlotState {
    std::string control;
    std::string part;
    std::string letter;  // "a" to "d"
    SlotFill fill = SlotFill::Empty;
    std::string words;  // "a: 9", "b: x", "c: empty"
    // A slot that holds the x opens no keypad: the x controls place it.
    bool pressable = true;
};

struct VerdictState {
    std::string part;
    solving::Verdict kind = solving::Verdict::none;
    std::vector<presentation::MathNode> formulas;  // the proportion, set as maths
    // The verdict's sentence; once it is known which verdict it is, without
    // its closing mark ("✓", "X"), which is drawn as the verdict's icon.
    std::string sentence;
    std::string words;  // the whole label in words, without the mark
};

struct LanguageState {
    std::string stored;   // the language the screen is shown in ("Italiano" while none is chosen)
    std::string tag;      // its BCP 47 tag
    std::string control;  // the language screens' control of the chosen one, "" while none is
};

// What a screen reader should say now: `serial` grows with each new one, so
// that the same words said twice are said again.
struct Announcement {
    std::string text;
    std::string part;
    std::uint64_t serial = 0;
};

struct KeyState {
    std::string primary, back, erase, clear, send;
    // Characters that type on the screen, each to its control ("7", "r" √).
    std::vector<std::pair<std::string, std::string>> typed;
};

// A row of the history screen: its control, the kind of the entry's board
// and, for a check, its verdict.
struct HistoryRowState {
    std::string control;
    std::string kind;  // "classic", "continued", "check"
    solving::Verdict verdict = solving::Verdict::none;
};

struct FigureState {
    std::string name;
    std::string text;
    Typeset maths;
};

struct ScreenState {
    std::string screen;  // "" while no screen is shown
    LanguageState language;
    std::vector<PartState> parts;  // the screen's, then the developer panel's
    std::vector<ControlState> controls;
    std::vector<SlotState> board_slots;  // "slots" (Qt takes the word for itself)
    std::optional<VerdictState> verdict;
    std::string view;  // the result view on display: its control, "" for none
    KeyState keys;
    // The part (or, back from the keypad, the slot's control) that takes the
    // focus as the screen opens.
    std::string focus;
    Announcement announcement;
    std::vector<FigureState> figures;
    std::vector<HistoryRowState> rows;  // the history's, newest first
    // The names in words of what has no text of its own: the board's group,
    // the ads, the developer panel, the interstitial's close control.
    std::vector<std::pair<std::string, std::string>> names;

    const PartState* part(std::string_view name) const;
    const ControlState* control(std::string_view name) const;
    const SlotState* slot(std::string_view control) const;

    // The description as data, under the names both apps read it by.
    text::json::Value to_json() const;
};

// The typesetter's tree as data: {"kind", "text", "index", "operators",
// "children"}, each field only where it has something.
text::json::Value math_json(const presentation::MathNode& node);

// The state of the screen `layout` as it is built, before its opening
// handlers run: its layout's texts, in the stored language. For a host that
// prepares a screen before it is first shown.
ScreenState layout_state(const ScreenLayout& layout, const session::Session& session,
                         const platform::Platform& platform);

// Builds the shown screen's state, and keeps what an announcement is
// judged against: the words of the live parts as the state was last made
// on the same screen (or, when none was made since the screen opened, as
// they stood before the tap), and the control of the last tap.
class ScreenStateMaker {
  public:
    // A tap of `control` is about to run on what `navigator` shows.
    void tapping(const Navigator& navigator, const session::Session& session,
                 const platform::Platform& platform, std::string_view control);
    ScreenState make(const Navigator& navigator, const session::Session& session,
                     const platform::Platform& platform);

  private:
    ScreenState describe(const Navigator& navigator, const session::Session& session,
                         const platform::Platform& platform) const;
    static std::vector<std::pair<std::string, std::string>> live_words(const ScreenState& s);

    std::uint64_t screen_serial_ = 0;
    std::vector<std::pair<std::string, std::string>> live_;
    Announcement announcement_;
    std::string control_;  // the control of the last tap, until a state is made
};

}  // namespace Orvanti::screens
