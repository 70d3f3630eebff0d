// Every screen against its layout, and every screen as a student sees it:
// in every language, at the phone, store, tablet and landscape sizes, in
// both palettes, with long values on it: readable, reachable, clear of the
// banner, named in words, laid out over the window, and still when the
// result's view changes.
#include <QAccessible>
#include <QColor>
#include <QQuickItem>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/automation/item_facts.hpp"
#include "core/entry/inserimento.hpp"
#include "core/history/cronologia.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/solving/verdict.hpp"
#include "tests/app/app_fixture.hpp"

namespace Orvanti::app::testing {

namespace {

namespace names = navigation::screen_names;

struct WindowSize {
    const char* name;
    int width;
    int height;
};

// Logical sizes: the default phone, the four store sizes at their devices'
// pixel ratios, a 10-inch tablet, a phone turned to landscape, and the
// smallest window the app accepts, upright and turned.
constexpr WindowSize window_sizes[] = {
    {"phone", 390, 844},         {"Cell 5.5", 414, 736},      {"Cell 6.5", 428, 926},
    {"Cell 720x1280", 360, 640}, {"Tablet 12.9", 1024, 1366}, {"tablet 10-inch", 800, 1280},
    {"landscape", 844, 390},     {"smallest", 320, 480},      {"smallest turned", 480, 320},
};

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor opaque_color(const QQuickItem* item) {
    if (item == nullptr || !item->isVisible()) return {};
    const QColor c = item->property("color").value<QColor>();
    return c.isValid() && c.alphaF() > 0.99 ? c : QColor();
}

// What a text is drawn on: the nearest opaque control background or
// rectangle behind it, else the window.
QColor background_of(const QQuickItem* text, const QColor& window) {
    for (const QQuickItem* it = text->parentItem(); it != nullptr; it = it->parentItem()) {
        if (const auto* bg = it->property("background").value<QQuickItem*>()) {
            if (const QColor c = opaque_color(bg); c.isValid()) return c;
        }
        if (it->inherits("QQuickRectangle")) {
            if (const QColor c = opaque_color(it); c.isValid()) return c;
        }
    }
    return window;
}

// A name a screen reader can say: not a lone symbol ("←", "√", ":").
bool in_words(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The ring a control draws around itself while it has the keyboard's focus.
const QQuickItem* focus_ring(const QQuickItem* control) {
    // The ring is made while the control has the focus: what its loader holds.
    for (const QQuickItem* child : control->childItems())
        if (QString(child->metaObject()->className()).startsWith("FocusRing"))
            return child->property("item").value<QQuickItem*>();
    return nullptr;
}

// Part of the ring is cut away: by the window's edge, or by a clipping
// item (a scroller, the screen's area) that holds the whole control.
bool ring_cut(const QQuickItem* control, const QQuickItem* ring, const QRectF& window) {
    const QRectF drawn = window_rect(ring);
    if (!window.contains(drawn)) return true;
    for (const QQuickItem* it = control->parentItem(); it != nullptr; it = it->parentItem()) {
        const QRectF clip = window_rect(it);
        if (it->clip() && clip.contains(window_rect(control)) && !clip.contains(drawn)) return true;
    }
    return false;
}

// An item a press acts on: a mouse area, or an item with a tap handler.
bool tappable(const QQuickItem* item) {
    if (item->inherits("QQuickMouseArea")) return true;
    for (const QObject* child : item->children())
        if (child->inherits("QQuickTapHandler")) return true;
    return false;
}

}  // namespace

class LayoutAudit : public AppTest {
  protected:
    // The longest values a student can type, and a result that needs every line.
    void fill_records() {
        ASSERT_EQ(run({"tap risolutore", "tap classica", "wait"}), 0);
        ASSERT_TRUE(session->bridge().banner_shown());
        records().entry.set_entry_slots("x", "99999999999999", "-123456789/987", "7/3");
        ASSERT_EQ(run({"tap calcola"}), 0);
        ASSERT_EQ(screen(), names::Risultato);
        ASSERT_EQ(run({"tap indietro"}), 0);
        session->bridge().closeInterstitial();
        session->platform().load_screen(names::Verificatore_proporzioni);
        session->platform().navigator().settle();
        records().entry.set_entry_slots("-√1234567.8901", "99999999999/9.7", "123.456/789.012",
                                        "3");
        ASSERT_EQ(run({"tap verifica"}), 0);
    }

    void open(const std::string& name) {
        if (is_board(name) && name != names::Verificatore_proporzioni)
            records().entry.set_entry_slots("x", "-√123456789/987", "99999999999999.",
                                            "123.456/789.012");
        session->platform().load_screen(name);
        session->platform().navigator().settle();
        ASSERT_EQ(screen(), name);
        if (name == names::Report) {
            session->platform().current_screen()->label("stato")->set_text(
                "Impossibile inviare la segnalazione. Per favore riprova più tardi.");
        }
        session->window().grabWindow();  // lays the screen out as the next frame would
    }

    // A phone turned to landscape: little height, compact keys.
    bool compact() const { return session->window().height() < 500; }

    // The banner's strip, kept free whether an ad fills it yet or not.
    QRectF banner() const {
        const auto* item = session->window().findChild<QQuickItem*>("bannerStrip");
        return on_screen(item) ? window_rect(item) : QRectF();
    }

    // Where every shown control is, in its scroller's content.
    std::map<std::string, QRectF> control_places() {
        std::map<std::string, QRectF> out;
        const QmlScreen& s = *session->platform().current_screen();
        for (const screens::ControlDecl& c : s.layout().controls) {
            QQuickItem* item = s.item(c.name);
            if (on_screen(item))
                out[c.name] = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        }
        return out;
    }

    // Changing the result's view moves no control: a tap aimed where one was
    // still finds it.
    void check_views_keep_controls(const std::string& where) {
        const std::map<std::string, QRectF> before = control_places();
        ASSERT_TRUE(before.count("risultati_decimali")) << where << ": one view only";
        for (const char* view : {"risultati_decimali", "risultati_interi"}) {
            ASSERT_TRUE(session->platform().navigator().tap(view)) << where;
            session->window().grabWindow();
            EXPECT_EQ(control_places(), before) << where << ": a control moved with " << view;
        }
    }

    void check_shown_screen(const std::string& where) {
        const QmlScreen& s = *session->platform().current_screen();
        const QColor window_color = session->window().color();
        const QRectF window(0, 0, session->window().width(), session->window().height());
        const QRectF strip = banner();
        // The lowest thing drawn: a screen is laid out over its room, not
        // crowded into its top.
        qreal lowest = 0;
        for (const screens::PartDecl& p : s.layout().parts) {
            if (p.kind != screens::PartKind::Label) continue;
            const QQuickItem* item = s.item(p.name);
            if (!on_screen(item) || s.label_text(p.name).empty()) continue;
            EXPECT_FALSE(text_clipped(item))
                << where << ": label " << p.name << " is cut: " << s.label_text(p.name);
            const QRectF r = window_rect(item);
            EXPECT_TRUE(r.left() >= -0.5 && r.right() <= window.right() + 0.5)
                << where << ": label " << p.name << " runs out of the window";
            const QColor fg = item->property("color").value<QColor>();
            const double ratio = contrast(fg, background_of(item, window_color));
            EXPECT_GE(ratio, 4.5) << where << ": label " << p.name << " contrast " << ratio;
            lowest = std::max(lowest, r.bottom());
        }
        struct Placed {
            std::string name;
            QRectF rect;
            const QQuickItem* scroller;
        };
        std::vector<Placed> placed;
        for (const screens::ControlDecl& c : s.layout().controls) {
            QQuickItem* item = s.item(c.name);
            if (!on_screen(item)) continue;
            EXPECT_TRUE(in_words(accessible_name(item)))
                << where << ": control " << c.name << " is named \""
                << accessible_name(item).toStdString() << "\", not in words";
            // A control that does nothing now (a slot holding the x) reads
            // as text; every other is a button.
            if (item->isEnabled()) {
                EXPECT_TRUE(accessible_role(item) == QAccessible::Button ||
                            accessible_role(item) == QAccessible::RadioButton)
                    << where << ": control " << c.name << " is no button to a screen reader";
            } else {
                EXPECT_EQ(accessible_role(item), QAccessible::Paragraph)
                    << where << ": control " << c.name << " does nothing, yet reads as a control";
            }
            // A control that does nothing now (a slot holding the x) is
            // offered as unavailable and takes no focus.
            if (item->isEnabled())
                check_focus_ring(item, where + ": control " + c.name, window_color, window);
            EXPECT_GE(item->width(), 48) << where << ": control " << c.name << " is too narrow";
            EXPECT_GE(item->height(), 48) << where << ": control " << c.name << " is too low";
            EXPECT_TRUE(reachable(item))
                << where << ": control " << c.name << " lies outside the window";
            const QRectF r = window_rect(item);
            EXPECT_FALSE(r.intersects(strip))
                << where << ": control " << c.name << " lies under the banner";
            lowest = std::max(lowest, r.bottom());
            const QQuickItem* scroller = scroller_of(item);
            QQuickItem* content =
                scroller ? scroller->property("contentItem").value<QQuickItem*>() : nullptr;
            placed.push_back(
                {c.name,
                 content ? item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()))
                         : r,
                 scroller});
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                if (placed[i].scroller != placed[j].scroller) continue;
                const QRectF both = placed[i].rect.intersected(placed[j].rect);
                EXPECT_FALSE(both.width() > 0.5 && both.height() > 0.5)
                    << where << ": controls " << placed[i].name << " and " << placed[j].name
                    << " overlap";
            }
        }
        // The keypad's keys fill the room to the banner, a thumb's height at least.
        if (s.layout().name == names::Inserimento && !compact()) {
            for (const screens::ControlDecl& c : s.layout().controls) {
                if (c.parent != "tasti") continue;
                EXPECT_GE(s.item(c.name)->height(), 64) << where << ": key " << c.name << " is low";
            }
        }
        const qreal room_bottom = strip.isNull() ? window.bottom() : strip.top();
        EXPECT_GE(lowest, room_bottom / 2) << where << ": the lower half of the screen is empty";
    }

    // With the keyboard's focus a control shows it: a ring whole in view,
    // 3 : 1 at least on what the control stands on.
    void check_focus_ring(QQuickItem* control, const std::string& where, const QColor& window_color,
                          const QRectF& window) {
        control->forceActiveFocus(Qt::TabFocusReason);
        const QQuickItem* ring = focus_ring(control);
        ASSERT_NE(ring, nullptr) << where << " has no focus ring";
        EXPECT_TRUE(on_screen(ring)) << where << ": its focus ring does not show with the focus";
        const auto* pen = ring->property("border").value<QObject*>();
        ASSERT_NE(pen, nullptr);
        const double ratio =
            contrast(pen->property("color").value<QColor>(), background_of(control, window_color));
        EXPECT_GE(ratio, 3.0) << where << ": its focus ring's contrast " << ratio;
        EXPECT_FALSE(ring_cut(control, ring, window)) << where << ": its focus ring is cut";
    }

    // The history's clearing asks in the place of its control, and the
    // question and its answers hold the same rules.
    void check_history_question(const std::string& where) {
        ASSERT_TRUE(session->platform().navigator().tap("svuota_cronologia")) << where;
        session->window().grabWindow();
        check_shown_screen("Cronologia asking " + where);
        ASSERT_TRUE(session->platform().navigator().tap("annulla_svuota")) << where;
    }

    // The checker's three verdicts keep their contrast: the sentence on its
    // card, the icon's mark on the verdict's colour.
    void check_verdicts(const std::string& where) {
        const struct {
            const char* values[4];
            const char* verdict;
        } cases[] = {{{"3", "2", "21", "14"}, "correct"},
                     {{"3", "2", "21", "15"}, "wrong"},
                     {{"1", "0", "2", "0"}, "impossible"}};
        for (const auto& c : cases) {
            open(std::string(names::Verificatore_proporzioni));
            records().entry.set_entry_slots(c.values[0], c.values[1], c.values[2], c.values[3]);
            ASSERT_TRUE(session->platform().navigator().tap("verifica"));
            session->window().grabWindow();
            const QQuickItem* view = session->platform().current_screen()->item("Risultato");
            ASSERT_NE(view, nullptr);
            const auto& shown = session->bridge().screen_state().verdict;
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(solving::verdict_name(shown->kind), c.verdict);
            const QColor ink = view->property("color").value<QColor>();
            const double text = contrast(ink, view->property("cardColor").value<QColor>());
            const double icon = contrast(view->property("iconInk").value<QColor>(), ink);
            EXPECT_GE(text, 4.5) << where << ": the " << c.verdict << " verdict's contrast "
                                 << text;
            EXPECT_GE(icon, 4.5) << where << ": the " << c.verdict << " icon's contrast " << icon;
        }
    }

    void audit(const char* lingua, bool dark) {
        start({{"lingua", lingua}, {"consenso", "Acconsenti"}});
        session->bridge().set_dark(dark);
        fill_records();
        for (const WindowSize& size : window_sizes) {
            session->resize(size.width, size.height);
            QQuickItem* content = session->window().contentItem();
            ASSERT_TRUE(wait_for([&] {
                return content->width() == size.width && content->height() == size.height;
            }));
            const std::string where =
                std::string(lingua) + (dark ? " dark " : " light ") + size.name;
            for (const std::string_view name : names::all) {
                open(std::string(name));
                check_shown_screen(std::string(name) + " " + where);
                if (name == names::Risultato) check_views_keep_controls(where);
                if (name == names::Cronologia) check_history_question(where);
                if (::testing::Test::HasFailure()) return;  // one screen's faults are enough
            }
            check_verdicts(where);
            if (::testing::Test::HasFailure()) return;
        }
    }
};

// An empty history says so in the middle of the room, at every size.
TEST_F(LayoutAudit, AnEmptyHistorySaysSoAtEverySize) {
    start({{"lingua", "Français"}, {"consenso", "Nega"}});
    for (const WindowSize& size : window_sizes) {
        session->resize(size.width, size.height);
        QQuickItem* content = session->window().contentItem();
        ASSERT_TRUE(wait_for(
            [&] { return content->width() == size.width && content->height() == size.height; }));
        open(std::string(names::Cronologia));
        const QQuickItem* empty = session->platform().current_screen()->item("vuota_testo");
        ASSERT_TRUE(on_screen(empty)) << size.name;
        EXPECT_TRUE(reachable(const_cast<QQuickItem*>(empty))) << size.name;
        check_shown_screen(std::string("empty Cronologia ") + size.name);
    }
}

class LayoutAuditIn : public LayoutAudit,
                      public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(LayoutAuditIn, EveryScreenFitsEverySizeReadablyAndReachably) {
    audit(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndPalettes, LayoutAuditIn,
                         ::testing::Combine(::testing::Values("Italiano", "English", "Español",
                                                              "Français"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             const std::string lingua = std::get<0>(info.param);
                             const std::string ascii = lingua == "Español"    ? "Espanol"
                                                       : lingua == "Français" ? "Francais"
                                                                              : lingua;
                             return ascii + (std::get<1>(info.param) ? "Dark" : "Light");
                         });

// The layouts are the one list of what each screen holds: every part and
// control has exactly one item of its name, and nothing tappable is left
// out of the layout.
// The history's rows are made for the entries it holds, and only for them.
TEST_F(AppTest, EveryScreenNamesEachPartAndControlOnceAndNothingElseIsTappable) {
    start();
    session->platform().mount_developer_panel();
    history::HistoryEntry entry;
    entry.values = {"x", "9", "12", "30"};
    entry.outcome = names::Non_posizionata_x;
    records().history.add(entry);
    records().history.add(entry);
    std::set<std::string> unmade;
    for (std::size_t i = 3; i <= history::History::capacity; ++i) {
        for (const std::string& name :
             {history::Cronologia::row_name(i), history::Cronologia::control_name(i),
              history::Cronologia::proportion_name(i), history::Cronologia::result_name(i)})
            unmade.insert(name);
    }
    const auto check = [&](const QmlScreen& s) {
        const bool history = s.layout().name == names::Cronologia;
        const auto items = [&](const std::string& name) {
            return history && unmade.count(name) ? 0u : 1u;
        };
        QSet<QString> controls;
        for (const screens::ControlDecl& c : s.layout().controls) {
            controls.insert(QString::fromStdString(c.name));
            EXPECT_EQ(s.items_named(c.name).size(), items(c.name))
                << s.layout().name << ": control " << c.name;
        }
        for (const screens::PartDecl& p : s.layout().parts)
            EXPECT_EQ(s.items_named(p.name).size(), items(p.name))
                << s.layout().name << ": part " << p.name;
        std::vector<QQuickItem*> todo{s.root()};
        while (!todo.empty()) {
            QQuickItem* it = todo.back();
            todo.pop_back();
            if (tappable(it) && !controls.contains(it->objectName()))
                ADD_FAILURE() << s.layout().name << ": a tappable " << it->metaObject()->className()
                              << " named \"" << it->objectName().toStdString()
                              << "\" is not in the layout";
            for (QQuickItem* child : it->childItems()) todo.push_back(child);
        }
    };
    check(*session->platform().panel());
    for (const std::string_view name : names::all) {
        session->platform().load_screen(name);
        session->platform().navigator().settle();
        ASSERT_EQ(screen(), name);
        check(*session->platform().current_screen());
    }
}

}  // namespace Orvanti::app::testing
