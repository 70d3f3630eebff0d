// The time a dump gives for a tap runs from the press to the first frame
// that shows what the tap did: after a tap that changes screens, that frame
// already holds the new screen. A frame drawn between the press and the
// release, or one whose scene was taken before the load, would show the
// old one.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <string>
#include <vector>

#include "tests/app/app_fixture.hpp"

namespace Orvanti::app::testing {

namespace {

QJsonObject last_dump(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    return QJsonDocument::fromJson(lines.last()).object();
}

}  // namespace

TEST_F(AppTest, TheFrameADumpTimesAfterAScreenChangeHoldsTheNewScreen) {
    start();
    // What each presented frame showed, taken when its scene was: the screen
    // whose controls were all items in the window, or "" when none was whole.
    std::vector<std::string> frame_shows;
    std::string scene;
    QQuickWindow& window = session->window();
    const int base = frames->presented();
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, session.get(),
        [&] {
            const QmlScreen* s = session->platform().current_screen();
            bool whole = s != nullptr && s->root() != nullptr && s->root()->isVisible();
            for (const screens::ControlDecl& c :
                 whole ? s->layout().controls : std::vector<screens::ControlDecl>{}) {
                const QQuickItem* item = s->item(c.name);
                whole = whole && item != nullptr && item->window() == &window;
            }
            scene = whole ? s->layout().name : std::string();
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, session.get(), [&] { frame_shows.push_back(scene); },
        Qt::DirectConnection);

    const QString dump = dir.filePath("taps.jsonl");
    const struct {
        const char* control;
        const char* opens;
    } taps[] = {{"risolutore", "Menu_risolutore"},
                {"classica", "Risolutore_proporzioni_classiche"},
                {"slot_a", "Inserimento"},
                {"indietro", "Risolutore_proporzioni_classiche"},
                {"impostazioni", "Impostazioni"}};
    for (const auto& tap : taps) {
        ASSERT_EQ(run({QString("tap ") + tap.control, "dump"}, dump), 0) << tap.control;
        ASSERT_EQ(screen(), tap.opens);
        const auto timed = frames->last_tap();
        ASSERT_TRUE(timed.has_value()) << tap.control;
        const QJsonObject line = last_dump(dump);
        EXPECT_EQ(line["screen"].toString().toStdString(), tap.opens);
        EXPECT_DOUBLE_EQ(line["tap_ms"].toDouble(-1), timed->ms) << tap.control;
        EXPECT_GT(timed->ms, 0) << tap.control;
        const auto index = static_cast<std::size_t>(timed->frame - base - 1);
        ASSERT_LT(index, frame_shows.size()) << tap.control;
        EXPECT_EQ(frame_shows[index], tap.opens)
            << "the frame timed for " << tap.control << " showed another screen";
    }
}

}  // namespace Orvanti::app::testing
