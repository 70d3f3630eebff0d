// An outbox holding what the app never puts there: links into the rest of
// the home, FIFOs, a screenshot of hundreds of MB, the outbox itself a
// link. Nothing outside the outbox is read, sent, emptied or changed, the
// UI thread never waits on such a file, and the sound reports still go.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/report_outbox.hpp"
#include "tests/app/process_memory.hpp"
#include "tests/app/report_service.hpp"

namespace Orvanti::app::testing {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

QString report_name(int age) {
    return QString("%1-%2")
        .arg(age, 15, 10, QChar('0'))
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray read_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void make_link(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0)
        << link.toStdString();
}

void make_fifo(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

// Every entry under `folder` with what it holds: a file's bytes, a link's
// target, "<folder>" for a folder.
std::map<std::string, std::string> contents(const QString& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder.toStdString())) {
        const std::string rel = fs::relative(e.path(), folder.toStdString()).string();
        if (e.is_symlink()) {
            out[rel] = "-> " + fs::read_symlink(e.path()).string();
        } else if (e.is_directory()) {
            out[rel] = "<folder>";
        } else {
            out[rel] = read_file(QString::fromStdString(e.path())).toStdString();
        }
    }
    return out;
}

fs::perms mode_of(const QString& path) {
    return fs::symlink_status(path.toStdString()).permissions() & fs::perms::mask;
}

class OutboxEntries : public ::testing::Test {
  protected:
    OutboxEntries() {
        QDir().mkpath(folder);
        QDir().mkpath(victim);
        write_file(victim + "/description.txt", "segreto");
        write_file(victim + "/tesi.odt", "la tesi di dottorato");
        victim_before = contents(victim);
    }

    // A report as the app keeps it, `age` setting its place in the queue.
    QString kept_report(int age, const QByteArray& description) {
        QString name = report_name(age);
        QDir(folder).mkdir(name);
        write_file(QDir(folder).filePath(name + "/description.txt"), description);
        return name;
    }

    // Runs one pass over the waiting reports against a service that takes
    // everything; the descriptions the service got.
    std::vector<std::string> send_waiting(ReportOutbox& outbox) {
        outbox.send_waiting();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !outbox.busy(); }, 15000));
        std::vector<std::string> out;
        for (const Request& r : service.requests)
            out.push_back(form_field(r.body, "description").toStdString());
        return out;
    }

    std::unique_ptr<ReportOutbox> outbox(QUrl endpoint) {
        auto made = std::make_unique<ReportOutbox>(folder, std::move(endpoint));
        QObject::connect(made.get(), &ReportOutbox::warned,
                         [this](const QString& line) { warnings << line; });
        return made;
    }

    QTemporaryDir dir;
    QString folder = dir.filePath("outbox");
    QString victim = dir.filePath("Documents");
    std::map<std::string, std::string> victim_before;
    ReportService service{200};
    QStringList warnings;
};

}  // namespace

// Entries a sound report never is: each is set aside (said once), nothing
// it points at is sent or removed, and the report behind it still goes.
TEST_F(OutboxEntries, AnEntryThatIsNotAPlainReportIsSetAsideAndWhatItPointsAtSurvives) {
    const struct {
        const char* entry;
        std::function<void(const QString& report, const QString& victim)> make;
    } cases[] = {
        {"a report that is a link to a folder",
         [](const QString& report, const QString& victim) { make_link(victim, report); }},
        {"a description that is a link",
         [](const QString& report, const QString& victim) {
             QDir().mkpath(report);
             make_link(victim + "/tesi.odt", report + "/description.txt");
         }},
        {"a screenshot that is a link",
         [](const QString& report, const QString& victim) {
             QDir().mkpath(report);
             write_file(report + "/description.txt", "di ieri");
             make_link(victim + "/tesi.odt", report + "/screen.png");
         }},
        {"a report that is a file",
         [](const QString& report, const QString&) { write_file(report, "non una cartella"); }},
        {"a description that is a folder",
         [](const QString& report, const QString&) { QDir().mkpath(report + "/description.txt"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QTemporaryDir home;
        folder = home.filePath("outbox");
        QDir().mkpath(folder);
        service.requests.clear();
        warnings.clear();
        const QString bad = report_name(1);
        c.make(QDir(folder).filePath(bad), victim);
        kept_report(2, "il tasto radice");
        auto sender = outbox(QUrl(service.url()));
        EXPECT_EQ(send_waiting(*sender), std::vector<std::string>{"il tasto radice"});
        EXPECT_EQ(contents(victim), victim_before);
        EXPECT_TRUE(sender->pending().isEmpty()) << sender->pending().join(' ').toStdString();
        EXPECT_TRUE(QFileInfo(QDir(folder).filePath(bad + ".aside")).isSymLink() ||
                    QFileInfo::exists(QDir(folder).filePath(bad + ".aside")));
        // A later pass neither sends it nor says it again.
        kept_report(3, "il tasto meno");
        EXPECT_EQ(send_waiting(*sender),
                  (std::vector<std::string>{"il tasto radice", "il tasto meno"}));
        EXPECT_EQ(warnings.filter("set aside").size(), 1) << warnings.join('\n').toStdString();
        EXPECT_TRUE(warnings.filter(bad).size() == 1) << warnings.join('\n').toStdString();
    }
}

// The sweep after every submit, with or without a service, removes what a
// kill left of sent and abandoned reports: a link under such a name goes
// as the link, and the folder it names keeps every file.
TEST_F(OutboxEntries, LinksNamedAsSentOrAbandonedReportsAreRemovedAsLinks) {
    for (const bool with_service : {false, true}) {
        SCOPED_TRACE(with_service ? "a service" : "no service");
        const QString sent = QDir(folder).filePath(report_name(1) + ".sent");
        const QString partial = QDir(folder).filePath(report_name(2) + ".partial");
        make_link(victim, sent);
        make_link(victim, partial);
        // A link's own time, not its target's, ages a partial report.
        const timespec old[2] = {{0, 0}, {0, 0}};
        ASSERT_EQ(
            ::utimensat(AT_FDCWD, QFile::encodeName(partial).constData(), old, AT_SYMLINK_NOFOLLOW),
            0);
        auto keeper = outbox(with_service ? QUrl(service.url()) : QUrl());
        std::optional<bool> answer;
        keeper->submit(with_service ? "con servizio" : "senza servizio", QImage(),
                       [&](bool sent) { answer = sent; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        EXPECT_EQ(*answer, with_service);
        EXPECT_EQ(contents(victim), victim_before);
        EXPECT_FALSE(QFileInfo(sent).isSymLink());
        EXPECT_FALSE(QFileInfo(partial).isSymLink());
    }
}

// An outbox that is itself a link is not used: nothing is written where it
// points, no mode there changes, and the session's reports go from memory.
TEST_F(OutboxEntries, AnOutboxThatIsALinkIsNotUsedAndReportsGoFromMemory) {
    QDir(folder).removeRecursively();
    make_link(victim, folder);
    QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadOther | QFile::ExeOther);
    const fs::perms victim_mode = mode_of(victim);
    for (const bool with_service : {true, false}) {
        SCOPED_TRACE(with_service ? "a service" : "no service");
        service.requests.clear();
        warnings.clear();
        auto sender = outbox(with_service ? QUrl(service.url()) : QUrl());
        std::optional<bool> answer;
        sender->submit("in memoria", QImage(), [&](bool sent) { answer = sent; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        EXPECT_EQ(*answer, with_service);
        ASSERT_EQ(service.requests.size(), with_service ? 1 : 0);
        if (with_service) {
            EXPECT_EQ(form_field(service.requests[0].body, "description"), "in memoria");
        }
        EXPECT_TRUE(sender->pending().isEmpty());
        EXPECT_EQ(send_waiting(*sender).size(), with_service ? 1 : 0);
        EXPECT_EQ(contents(victim), victim_before);
        EXPECT_EQ(mode_of(victim), victim_mode);
        EXPECT_EQ(warnings.filter("is not used").size(), 1) << warnings.join('\n').toStdString();
    }
}

// FIFOs as a report's description and as a report's claim: opening either
// for reading would wait for a writer for good. Here a writer comes after
// 3 s, so that a frozen UI thread shows as a gap instead of a hung test.
TEST_F(OutboxEntries, AFifoInTheOutboxNeverHoldsTheUiThread) {
    const QString with_fifo = report_name(1);
    QDir(folder).mkdir(with_fifo);
    const QString fifo = QDir(folder).filePath(with_fifo + "/description.txt");
    make_fifo(fifo);
    const QString claimed = kept_report(2, "dietro un lucchetto");
    const QString lock_fifo = dir.filePath("lock-fifo");
    make_fifo(lock_fifo);
    make_link(lock_fifo, QDir(folder).filePath(claimed + ".lock"));
    kept_report(3, "il tasto radice");

    std::atomic<bool> done{false};
    std::thread writer([&] {
        auto next = std::chrono::steady_clock::now() + 3s;
        while (!done) {
            std::this_thread::sleep_for(10ms);
            if (std::chrono::steady_clock::now() < next) continue;
            next += 3s;
            for (const QString& f : {fifo, lock_fifo}) {
                const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            }
        }
    });
    QElapsedTimer beat;
    qint64 longest_gap = 0;
    QTimer heart;
    QObject::connect(&heart, &QTimer::timeout,
                     [&] { longest_gap = std::max(longest_gap, beat.restart()); });
    beat.start();
    heart.start(10);
    auto sender = outbox(QUrl(service.url()));
    const std::vector<std::string> sent = send_waiting(*sender);
    heart.stop();
    done = true;
    writer.join();
    std::printf("longest wait of the UI thread with FIFOs in the outbox: %lld ms\n",
                static_cast<long long>(longest_gap));
    EXPECT_LT(longest_gap, 1500);
    EXPECT_EQ(sent, (std::vector<std::string>{"dietro un lucchetto", "il tasto radice"}));
    EXPECT_EQ(warnings.filter("description.txt is not a regular file").size(), 1)
        << warnings.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(lock_fifo));
}

// A screenshot far beyond what a report carries is not read (a sparse
// file of 600 MB costs no disk): the report is set aside, and the process
// does not grow by it.
TEST_F(OutboxEntries, AScreenshotAboveTheCapIsSetAsideUnread) {
    const QString big = kept_report(1, "con un'immagine enorme");
    QFile png(QDir(folder).filePath(big + "/screen.png"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    ASSERT_TRUE(png.resize(qint64{600} * 1024 * 1024));
    png.close();
    kept_report(2, "il tasto radice");
    reset_peak_resident();
    const long before = peak_resident_kib();
    auto sender = outbox(QUrl(service.url()));
    EXPECT_EQ(send_waiting(*sender), std::vector<std::string>{"il tasto radice"});
    const long grown = peak_resident_kib() - before;
    std::printf("peak resident memory grew by %ld KiB\n", grown);
    EXPECT_LT(grown, 64 * 1024);
    EXPECT_EQ(warnings.filter("screen.png is larger than 16 MiB").size(), 1)
        << warnings.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(big + ".aside/screen.png")));
}

// A new report's text is held to the same cap as a kept one's: above it
// the report is not taken (the student's text stays in the field).
TEST_F(OutboxEntries, ANewReportAboveTheCapIsNotTaken) {
    auto sender = outbox(QUrl(service.url()));
    std::optional<bool> answer;
    sender->submit(QString(1024 * 1024 + 1, 'a'), QImage(), [&](bool sent) { answer = sent; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(service.requests.isEmpty());
    EXPECT_TRUE(sender->pending().isEmpty());
    EXPECT_EQ(warnings.filter("is not taken").size(), 1);
}

}  // namespace Orvanti::app::testing
