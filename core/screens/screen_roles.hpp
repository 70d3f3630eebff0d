#pragma once
// What each screen's parts and controls mean to the student beyond what
// the logic writes in them: which controls the keyboard's keys run, which
// part takes the focus when the screen opens, which labels are maths (one
// formula, or three stacked lines read as one), which label shows the
// checker's verdict, what a screen reader hears said as it changes, and
// the formulas drawn on controls. Both apps draw these from here; a screen
// added to the layouts gets its row here.
#include <string_view>
#include <vector>

namespace Orvanti::screens {

// The controls the keyboard runs: Enter the primary action, Escape back,
// Backspace erase, Delete clear, Ctrl+Enter in the screen's text field
// send; "" where the key does nothing. The keypad's own keys (its table's
// keyboard column) type on the keypad as well: there Escape leaves it as
// its ← does, Delete clears as C does and Backspace erases the last
// character as ⌫ does, the same in both apps.
struct KeyRoles {
    std::string_view primary{};
    std::string_view back{};
    std::string_view erase{};
    std::string_view clear{};
    std::string_view send{};
    bool keypad = false;
};

// Three labels of the logic (numerator, central line with its bar,
// denominator) read as one built-up formula; the central line carries it.
struct BuiltUp {
    std::string_view numerator{};
    std::string_view central{};
    std::string_view denominator{};
};

// A part whose words are said as they change after a tap: the verdict, the
// report's status, the answer as its view changes, the keypad's display
// after every key.
struct Live {
    std::string_view part{};
    // Said only while this element shows (a question that appears): its
    // words count as none while it is hidden.
    std::string_view shown_by{};
    // Said after every tap of this control that leaves it with words, even
    // the same words as before (a confirmation that comes again).
    std::string_view after{};
};

// A formula drawn on a control, or on the screen itself, that is no label
// of the layout: the shape of the proportion a choice leads to.
struct Figure {
    std::string_view name{};  // the control it is drawn on, or the screen's own name for it
    std::string_view text{};
};

struct ScreenRoles {
    std::string_view screen{};
    KeyRoles keys{};
    std::string_view focus = "titolo";
    std::vector<std::string_view> maths{};
    std::vector<BuiltUp> built_up{};
    std::string_view verdict{};
    // The keypad's display, named as the slot it fills ("b: 9").
    std::string_view display{};
    std::vector<Live> live{};
    std::vector<Figure> figures{};
    // The history's rows: each held entry's two labels drawn as maths, its
    // control named by both in words.
    bool history_rows = false;
};

// The roles of the screen `name`; a screen without a row has none (no
// keys, the focus on its title).
const ScreenRoles& roles_of(std::string_view name);

}  // namespace Orvanti::screens
