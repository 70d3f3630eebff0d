// The controls the student's answers came with: share (the clipboard's three
// forms, the confirmation shown and announced, the dump's "shared"), the
// checker's cross products, the continued result's other root, and the
// keypad's erase key.
#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QQuickItem>

#include "app/automation/item_facts.hpp"
#include "app/qml_screen.hpp"
#include "tests/app/app_fixture.hpp"

namespace Orvanti::app::testing {

namespace {

QStringList enter(const QString& slot, const QString& keys) {
    return {"tap " + slot, "key " + keys, "key Enter"};
}

// The "shared" of each dump line the script wrote.
QList<QJsonValue> shared_in(const QString& dump) {
    QFile file(dump);
    QList<QJsonValue> out;
    if (!file.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) out << QJsonDocument::fromJson(line).object().value("shared");
    return out;
}

// The notifications the screen shows now, by what they say.
QStringList notifications(QQuickItem* root) {
    QStringList out;
    std::vector<QQuickItem*> todo{root};
    while (!todo.empty()) {
        QQuickItem* it = todo.back();
        todo.pop_back();
        if (on_screen(it) && accessible_role(it) == QAccessible::Notification)
            out << accessible_name(it);
        for (QQuickItem* child : it->childItems()) todo.push_back(child);
    }
    return out;
}

}  // namespace

TEST_F(AppTest, ShareCopiesTheAnswerThreeWaysAndSaysSo) {
    start({{"lingua", "English"}, {"consenso", "Nega"}});
    QGuiApplication::clipboard()->clear();
    const QString dump = dir.filePath("share.jsonl");
    QStringList script = {"tap risolutore", "tap classica", "tap posiziona_x", "tap x_a"};
    script << enter("slot_b", "9") << enter("slot_c", "12") << enter("slot_d", "30")
           << "tap calcola"
           << "dump"
           << "tap condividi"
           << "dump";
    ASSERT_EQ(run(script, dump), 0);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), "x : 9 = 12 : 30 → x = 18/5 = 3.6");
    EXPECT_EQ(data->data("text/x-latex").toStdString(),
              "x : 9 = 12 : 30 \\to x = \\frac{18}{5} = 3.6");
    const std::string mathml = data->data("application/mathml+xml").toStdString();
    EXPECT_TRUE(mathml.starts_with("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"")) << mathml;
    EXPECT_NE(mathml.find("<mfrac><mrow><mn>18</mn></mrow><mrow><mn>5</mn></mrow></mfrac>"),
              std::string::npos)
        << mathml;
    EXPECT_EQ(label("Conferma_condivisione"), "Copied");
    QQuickItem* root = session->platform().current_screen()->root();
    ASSERT_TRUE(wait_for([&] { return notifications(root).contains("Copied"); }))
        << notifications(root).join(", ").toStdString();
    const QList<QJsonValue> shared = shared_in(dump);
    ASSERT_EQ(shared.size(), 2);
    EXPECT_TRUE(shared[0].isNull());
    EXPECT_EQ(shared[1].toString().toStdString(), "x : 9 = 12 : 30 → x = 18/5 = 3.6");
}

TEST_F(AppTest, TheCheckerShowsItsProductsAndSharesOnlyAfterACheck) {
    start();
    QStringList script = {"tap verificatore"};
    script << enter("slot_a", "3") << enter("slot_b", "4") << enter("slot_c", "-16")
           << enter("slot_d", "20");
    ASSERT_EQ(run(script), 0);
    const QmlScreen* board = session->platform().current_screen();
    EXPECT_FALSE(on_screen(board->item("condividi")));
    ASSERT_EQ(run({"tap verifica"}), 0);
    EXPECT_EQ(label("Prodotti"), "3 · 20 = 60 ≠ 4 · (-16) = -64");
    const QmlScreen* checked = session->platform().current_screen();
    EXPECT_TRUE(on_screen(checked->item("Prodotti")));
    EXPECT_EQ(accessible_name(checked->item("Prodotti")).toStdString(),
              "3 per 20 è uguale a 60 non è uguale a 4 per meno 16 è uguale a meno 64");
    ASSERT_EQ(run({"tap condividi"}), 0);
    EXPECT_EQ(label("Conferma_condivisione"), "Copiato");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "3 : 4 = −16 : 20\nLa proporzione è errata  X\n3 · 20 = 60 ≠ 4 · (−16) = −64");
}

TEST_F(AppTest, AContinuedResultShowsItsOtherRoot) {
    start({{"lingua", "Español"}, {"consenso", "Nega"}});
    QStringList script = {"tap risolutore", "tap continua"};
    script << enter("slot_a", "4") << enter("slot_d", "9") << "tap calcola";
    ASSERT_EQ(run(script), 0);
    EXPECT_EQ(label("Altra_radice"), "también x = −6 la satisface");
    const QQuickItem* other = session->platform().current_screen()->item("Altra_radice");
    EXPECT_TRUE(on_screen(other));
    EXPECT_EQ(accessible_name(other).toStdString(), "también x es igual a menos 6 la satisface");
}

TEST_F(AppTest, TheEraseKeySitsBesideClearAndTakesBackOneCharacter) {
    start();
    ASSERT_EQ(run({"tap risolutore", "tap classica", "tap slot_b", "key 3.5",
                   "tap tasto_cancella_ultimo"}),
              0);
    EXPECT_EQ(label("Valore_schermo"), "3.");
    const QmlScreen& keypad = *session->platform().current_screen();
    const QQuickItem* erase = keypad.item("tasto_cancella_ultimo");
    const QQuickItem* clear = keypad.item("cancella");
    ASSERT_TRUE(on_screen(erase) && on_screen(clear));
    EXPECT_EQ(accessible_name(erase), "Cancella l'ultimo");
    // Beside C, level with it, not in the grid of keys.
    EXPECT_EQ(window_rect(erase).top(), window_rect(clear).top());
    EXPECT_NE(erase->parentItem(), keypad.item("tasti"));
}

}  // namespace Orvanti::app::testing
