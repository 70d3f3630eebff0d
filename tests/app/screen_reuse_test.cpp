// A screen's items are built once and kept: a later visit shows them again,
// and a screen built ahead in a quiet moment first shows then. Either way
// the student, the keyboard and a screen reader must meet the screen as if
// it had been built for the visit: what it shows and where, what its text
// fields hold, where the focus is, how far it is scrolled and what it
// announces.
#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <string>
#include <vector>

#include "app/automation/item_facts.hpp"
#include "app/automation/screen_dump.hpp"
#include "app/screen_state_scope.hpp"
#include "tests/app/app_fixture.hpp"

namespace Orvanti::app::testing {

namespace {

void collect(QQuickItem* item, std::vector<QQuickItem*>& out) {
    out.push_back(item);
    for (QQuickItem* child : item->childItems()) collect(child, out);
}

// The shown screen as the student and a reader meet it. A hidden item's
// place is left out: it shows nowhere, and a layout moves it before it
// shows again.
QJsonObject fingerprint(AppSession& session) {
    const QmlScreen& screen = *session.platform().current_screen();
    const std::string line = text::json::write(
        dump_screen(screen, session.window().width(), session.window().height(), {}, std::nullopt,
                    session.bridge().screen_state().to_json(), {},
                    &session.platform().session().history.entries(), std::nullopt));
    QJsonObject dump = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    // The announcements' count runs on through the session.
    QJsonObject state = dump["state"].toObject();
    QJsonObject said = state["announcement"].toObject();
    said.remove("serial");
    state["announcement"] = said;
    dump["state"] = state;
    for (const char* group : {"parts", "controls"}) {
        QJsonObject entries = dump[group].toObject();
        for (const QString& name : entries.keys()) {
            QJsonObject entry = entries[name].toObject();
            if (!entry["visible"].toBool()) entry.remove("rect");
            entries[name] = entry;
        }
        dump[group] = entries;
    }
    QJsonObject fields;
    for (const screens::PartDecl& part : screen.layout().parts)
        if (part.kind == screens::PartKind::TextField)
            fields[QString::fromStdString(part.name)] =
                screen.item(part.name)->property("text").toString();
    dump["fields"] = fields;
    const QQuickItem* focus = session.window().activeFocusItem();
    dump["focus"] =
        focus == nullptr ? QString() : focus->objectName() + " " + accessible_name(focus);
    std::vector<QQuickItem*> items;
    collect(screen.root(), items);
    QJsonArray scrolled;
    QJsonArray announced;
    for (const QQuickItem* it : items) {
        if (it->inherits("QQuickFlickable")) scrolled.append(it->property("contentY").toDouble());
        if (on_screen(it) && accessible_role(it) == QAccessible::Notification)
            announced.append(accessible_name(it));
    }
    dump["scrolled"] = scrolled;
    dump["announced"] = announced;
    return dump;
}

std::string text(const QJsonObject& json) {
    return QJsonDocument(json).toJson(QJsonDocument::Indented).toStdString();
}

// The ad requests settled first, so that the banner is in place in every run.
const QStringList settled = {"wait"};

struct Visit {
    const char* what;
    QStringList to_screen;  // from the main menu to the screen
    QStringList meddle;     // on the screen: what a visit changes
    QStringList away_and_back;
};

const Visit visits[] = {
    {"the report keeps no typed text, focus or announcement",
     {"tap impostazioni", "tap report"},
     {"key Tab", "key una descrizione", "tap invia"},
     {"tap annulla", "tap report"}},
    {"the keypad forgets its keys and names the slot it fills",
     {"tap risolutore", "tap classica", "tap slot_b"},
     {"tap tasto_4", "tap tasto_radice", "key Tab"},
     {"tap indietro", "tap slot_b"}},
    {"the result shows its first view again",
     {"tap risolutore", "tap classica", "tap posiziona_x", "tap x_d", "tap slot_a", "key 3",
      "key Enter", "tap slot_b", "key 2", "key Enter", "tap slot_c", "key 5", "key Enter",
      "tap calcola"},
     {"tap risultati_decimali", "key Tab"},
     {"tap passaggi", "tap risultato"}},
    {"the checker shows no verdict",
     {"tap verificatore"},
     {"tap slot_a", "key 1", "key Enter", "tap slot_b", "key 2", "key Enter", "tap slot_c", "key 3",
      "key Enter", "tap slot_d", "key 6", "key Enter", "tap verifica"},
     {"tap indietro", "tap verificatore"}},
    {"the settings are scrolled to the top and focused on the title",
     {"size 320x480", "tap impostazioni"},
     {"key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Tab"},
     {"tap indietro", "tap impostazioni"}},
};

}  // namespace

TEST_F(AppTest, AScreenShownAgainOrBuiltAheadIsAsAScreenBuiltForTheVisit) {
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.what);
        // Each screen built at its visit, as the app built them all before.
        start();
        session->platform().set_build_ahead(false);
        ASSERT_EQ(run(settled + visit.to_screen), 0);
        const QJsonObject built_for_visit = fingerprint(*session);

        // Built ahead while the app was idle on the menu, then shown.
        start();
        ASSERT_EQ(run(settled + visit.to_screen), 0);
        EXPECT_EQ(text(fingerprint(*session)), text(built_for_visit)) << "built ahead";

        // Changed by a visit, left, and shown again.
        ASSERT_EQ(run(visit.meddle), 0);
        ASSERT_NE(text(fingerprint(*session)), text(built_for_visit))
            << "the visit changed nothing";
        ASSERT_EQ(run(visit.away_and_back), 0);
        EXPECT_EQ(text(fingerprint(*session)), text(built_for_visit)) << "shown again";
    }
}

// A screen kept hidden for a later visit is out of reach: a screen reader
// that held on to one of its controls presses it, and nothing happens, even
// where the shown screen has a control of the same name.
TEST_F(AppTest, AControlOfAKeptScreenDoesNothingWhileAnotherScreenShows) {
    start();
    ASSERT_EQ(run({"tap risolutore"}), 0);
    QQuickItem* hidden_settings = nullptr;
    std::vector<QQuickItem*> items;
    collect(session->window().contentItem(), items);
    for (QQuickItem* it : items)
        if (it->objectName() == "impostazioni" && !on_screen(it)) hidden_settings = it;
    ASSERT_NE(hidden_settings, nullptr) << "the main menu is kept";
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(hidden_settings);
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(reader->actionInterface(), nullptr);
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(run({"wait"}), 0);
    EXPECT_EQ(screen(), "Menu_risolutore");
    EXPECT_TRUE(errors.empty());
}

// Each screen's items read the state of their own screen: a kept screen's
// hear nothing while others show (with every screen kept, a tap would
// otherwise re-evaluate them all), and keep the state of their last visit.
TEST_F(AppTest, AKeptScreensItemsHearNothingOfTheShownScreensState) {
    start();
    const auto shown_item = [this](const QString& name) -> QQuickItem* {
        std::vector<QQuickItem*> items;
        collect(session->window().contentItem(), items);
        for (QQuickItem* it : items)
            if (it->objectName() == name && on_screen(it)) return it;
        return nullptr;
    };
    const auto state_of = [](QQuickItem* item) {
        return qobject_cast<ScreenStateAttached*>(
            qmlAttachedPropertiesObject<ScreenStateScope>(item, false));
    };
    ASSERT_EQ(run({"wait"}), 0);
    QQuickItem* menu_settings = shown_item("impostazioni");
    ASSERT_NE(menu_settings, nullptr);
    ASSERT_EQ(run({"tap risolutore"}), 0);
    QQuickItem* shown_back = shown_item("indietro");
    ASSERT_NE(shown_back, nullptr);
    ASSERT_FALSE(on_screen(menu_settings)) << "the main menu is kept hidden";
    ScreenStateAttached* hidden = state_of(menu_settings);
    ScreenStateAttached* shown = state_of(shown_back);
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(shown, nullptr);
    int heard = 0;
    QObject::connect(hidden, &ScreenStateAttached::valueChanged, [&heard] { ++heard; });

    ASSERT_EQ(run({"tap classica", "tap posiziona_x", "tap x_a", "tap indietro"}), 0);
    EXPECT_EQ(screen(), "Menu_risolutore");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(hidden->value().property("screen").toString(), "Menu_Principale");
    EXPECT_EQ(shown->value().property("screen").toString(), "Menu_risolutore");
    EXPECT_EQ(accessible_name(menu_settings), "Impostazioni");

    ASSERT_EQ(run({"tap indietro"}), 0);
    EXPECT_EQ(screen(), "Menu_Principale");
    EXPECT_EQ(hidden->value().property("screen").toString(), "Menu_Principale");
    EXPECT_EQ(accessible_name(menu_settings), "Impostazioni");
    EXPECT_TRUE(errors.empty());
}

}  // namespace Orvanti::app::testing
