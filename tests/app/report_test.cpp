// Feedback reports against services that misbehave, folders that cannot
// take them and two instances of the app on one home: a report leaves the
// outbox only when its endpoint has taken it, it reaches no other address,
// and it is sent once.
#include <sys/resource.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>

#include "app/report_outbox.hpp"
#include "tests/app/app_fixture.hpp"
#include "tests/app/app_process.hpp"
#include "tests/app/process_memory.hpp"
#include "tests/app/report_service.hpp"

namespace Orvanti::app::testing {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr qint64 MiB = qint64{1024} * 1024;

QImage a_screen() {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// Submits a report and waits for its answer: sent, not sent, or none yet.
std::optional<bool> send(ReportOutbox& outbox, const QString& text, int timeout_ms = 10000) {
    auto answer = std::make_shared<std::optional<bool>>();
    outbox.submit(text, a_screen(), [answer](bool sent) { *answer = sent; });
    static_cast<void>(QTest::qWaitFor([&] { return answer->has_value(); }, timeout_ms));
    return *answer;
}

// Every entry under `folder` with its permission bits (the folder itself as ".").
std::map<QString, fs::perms> modes(const QString& folder) {
    std::map<QString, fs::perms> out;
    const auto mode = [](const QString& path) {
        return fs::status(path.toStdString()).permissions() & fs::perms::mask;
    };
    out["."] = mode(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out[QDir(folder).relativeFilePath(path)] = mode(path);
    }
    return out;
}

class OutboxTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString folder = dir.filePath("outbox");
};

}  // namespace

// A redirect, to the same host (a trailing slash) or another, is an answer
// that does not take the report: it is not followed, and nothing reaches
// the address it names. The endpoint's own 200 then takes the report.
TEST_F(OutboxTest, ARedirectIsNotASendAndIsNotFollowed) {
    for (const int status : {301, 302, 303, 307, 308}) {
        for (const bool other_host : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << status << (other_host ? " other host" : " same host"));
            ReportService elsewhere(200);
            ReportService endpoint(0);
            const QString location =
                other_host ? elsewhere.origin("localhost") + "/report" : endpoint.url("/report/");
            endpoint.set_answer([&](QTcpSocket* socket, const Request& request) {
                if (request.path == "/report") {
                    ReportService::redirect(status, location)(socket, request);
                } else {
                    ReportService::send(socket, ReportService::head(200));
                }
            });
            QTemporaryDir home;
            ReportOutbox outbox(home.filePath("outbox"), QUrl(endpoint.url()));
            EXPECT_EQ(send(outbox, "la radice"), false);
            EXPECT_EQ(outbox.pending().size(), 1);
            EXPECT_EQ(endpoint.requests.size(), 1);
            EXPECT_TRUE(elsewhere.requests.isEmpty());

            endpoint.set_status(200);
            EXPECT_EQ(send(outbox, "la radice"), true);
            EXPECT_TRUE(outbox.pending().isEmpty());
            ASSERT_EQ(endpoint.requests.size(), 2);
            EXPECT_EQ(endpoint.requests[1].method, "POST");
            EXPECT_EQ(endpoint.requests[1].path, "/report");
        }
    }
}

// The id lets a service drop a second copy. A second send of the same text
// retries the waiting report under its id; a new text is a new report.
TEST_F(OutboxTest, AReportKeepsOneIdInItsHeaderAndItsFormAcrossRetries) {
    ReportService service(500);
    ReportOutbox outbox(folder, QUrl(service.url()));
    EXPECT_EQ(send(outbox, "il tasto radice"), false);
    EXPECT_EQ(send(outbox, "il tasto radice"), false);
    EXPECT_EQ(outbox.pending().size(), 1);
    service.set_status(200);
    EXPECT_EQ(send(outbox, "il tasto radice"), true);
    EXPECT_EQ(send(outbox, "il tasto radice"), true);  // sent and answered: a new report
    ASSERT_EQ(service.requests.size(), 4);
    const QByteArray id = service.requests[0].headers.value("report-id");
    EXPECT_FALSE(QUuid::fromString(QLatin1String(id)).isNull()) << id.toStdString();
    for (int i = 0; i < 4; ++i) {
        const Request& request = service.requests[i];
        EXPECT_EQ(request.headers.value("report-id") == id, i < 3) << i;
        EXPECT_EQ(form_field(request.body, "id"), request.headers.value("report-id")) << i;
        EXPECT_EQ(form_field(request.body, "description"), "il tasto radice") << i;
        EXPECT_TRUE(form_field(request.body, "screenshot").startsWith("\x89PNG")) << i;
    }
    EXPECT_TRUE(outbox.pending().isEmpty());
}

// A quiet service ends a send by the silence limit; one that trickles a
// byte at a time is never silent for long, and ends it by the total limit.
TEST_F(OutboxTest, ASendEndsWithinItsLimitsAndTheReportWaits) {
    const struct {
        const char* service;
        ReportService::Answer answer;
    } cases[] = {{"quiet", ReportService::answer_status(0)},
                 {"trickling", ReportService::trickle(100)}};
    ReportLimits limits;
    limits.silence = 700ms;
    limits.total = 1500ms;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        ReportService service(c.answer);
        QTemporaryDir home;
        ReportOutbox outbox(home.filePath("outbox"), QUrl(service.url()), limits);
        EXPECT_EQ(send(outbox, "lento"), false);
        EXPECT_EQ(outbox.pending().size(), 1);
        EXPECT_FALSE(outbox.busy());
    }
}

TEST_F(OutboxTest, AHangingSendDoesNotHoldTheNextReport) {
    int served = 0;
    ReportService service([&served](QTcpSocket* socket, const Request& request) {
        const auto answer =
            served++ == 0 ? ReportService::trickle(100) : ReportService::answer_status(200);
        answer(socket, request);
    });
    ReportLimits limits;
    limits.total = 4s;
    ReportOutbox outbox(folder, QUrl(service.url()), limits);
    std::optional<bool> first;
    outbox.submit("primo", a_screen(), [&first](bool sent) { first = sent; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.requests.size() == 1; }, 5000));
    EXPECT_EQ(send(outbox, "secondo"), true);
    EXPECT_FALSE(first.has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.has_value(); }, 10000));
    EXPECT_FALSE(*first);
    EXPECT_EQ(outbox.pending().size(), 1);
}

// A 200 MB answer is dropped after its first few KiB: the status counts,
// and the service's socket stalls long before the body is through.
TEST_F(OutboxTest, OnlyAFewKiBOfAHugeAnswerAreRead) {
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        ReportService service(0);
        service.set_answer(service.huge(status, 200 * MiB));
        const long peak_before = peak_resident_kib();
        QTemporaryDir home;
        ReportOutbox outbox(home.filePath("outbox"), QUrl(service.url()));
        EXPECT_EQ(send(outbox, "grande", 30000), status == 200);
        EXPECT_EQ(outbox.pending().size(), status == 200 ? 0 : 1);
        EXPECT_LT(*service.written, 32 * MiB);
        EXPECT_LT(peak_resident_kib() - peak_before, 64 * 1024);
    }
}

// While a report waits for its answer: the outbox, the report's folder and
// every file in it (the claim too) are its owner's alone. A partial report
// of another instance stays until it is an hour old.
TEST_F(OutboxTest, TheOutboxIsPrivateAndLeavesAnotherInstancesWorkAlone) {
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadOther | QFile::ExeOther);
    const QString young = "000000000000001-young.partial";
    const QString old = "000000000000002-old.partial";
    ASSERT_TRUE(QDir(folder).mkdir(young));
    ASSERT_TRUE(QDir(folder).mkdir(old));
    fs::last_write_time(QDir(folder).filePath(old).toStdString(),
                        fs::file_time_type::clock::now() - 2h);

    ReportService quiet(0);
    ReportOutbox outbox(folder, QUrl(quiet.url()));
    outbox.submit("privato", a_screen(), [](bool) {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiet.requests.size() == 1; }, 5000));
    ASSERT_EQ(outbox.pending().size(), 1);
    const QString report = outbox.pending()[0];
    std::map<QString, fs::perms> found = modes(folder);
    EXPECT_EQ(found.erase(young), 1u);
    EXPECT_EQ(found.count(old), 0u);
    const fs::perms folder_mode = fs::perms::owner_all;
    const fs::perms file_mode = fs::perms::owner_read | fs::perms::owner_write;
    const std::map<QString, fs::perms> expected = {{".", folder_mode},
                                                   {report, folder_mode},
                                                   {report + "/description.txt", file_mode},
                                                   {report + "/screen.png", file_mode},
                                                   {report + ".lock", file_mode}};
    EXPECT_EQ(found, expected);
}

// Two instances on one folder, each sending the waiting reports at once:
// every report goes once, and nothing is left behind.
TEST_F(OutboxTest, TwoInstancesSendEachWaitingReportOnce) {
    {
        ReportOutbox keeper(folder, QUrl());
        for (int i = 0; i < 6; ++i) EXPECT_EQ(send(keeper, QString("report %1").arg(i)), false);
    }
    ReportService service(ReportService::later(50, 200));
    ReportOutbox one(folder, QUrl(service.url()));
    ReportOutbox two(folder, QUrl(service.url()));
    one.send_waiting();
    two.send_waiting();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !one.busy() && !two.busy(); }, 10000));
    std::multiset<QByteArray> ids;
    for (const Request& request : service.requests) ids.insert(form_field(request.body, "id"));
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(std::set<QByteArray>(ids.begin(), ids.end()).size(), 6u);
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << QDir(folder).entryList().join(' ').toStdString();
}

// A busy service that says when to come back gets nothing before then (a
// second report in the pause waits unsent), and both go at that time by
// themselves; a pause longer than the limit is cut to the limit, and a
// 429 or 503 without Retry-After, or a Retry-After on another status, is a
// failure like any other, with no try of its own later.
TEST_F(OutboxTest, ABusyServicesRetryAfterIsHonouredWithinTheLimit) {
    const auto in_seconds = [](int s) {
        return QDateTime::currentDateTimeUtc().addSecs(s).toString(Qt::RFC2822Date).toLatin1();
    };
    const struct {
        int status;
        QByteArray retry_after;
        bool retried;
    } cases[] = {
        {503, "1", true},     {429, in_seconds(2), true}, {503, "999999999999999", true},
        {429, "soon", false}, {503, "", false},           {500, "1", false},
    };
    ReportLimits limits;
    limits.retry_after_most = 2s;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.status << " Retry-After: " << c.retry_after.data());
        int served = 0;
        ReportService service([&](QTcpSocket* socket, const Request&) {
            const QByteArray header =
                c.retry_after.isEmpty() ? QByteArray() : "Retry-After: " + c.retry_after + "\r\n";
            ReportService::send(
                socket, served++ == 0
                            ? ReportService::head(c.status, header + "Content-Length: 0\r\n")
                            : ReportService::head(200));
        });
        QTemporaryDir home;
        ReportOutbox outbox(home.filePath("outbox"), QUrl(service.url()), limits);
        EXPECT_EQ(send(outbox, "primo"), false);
        EXPECT_EQ(outbox.backing_off(), c.retried);
        EXPECT_EQ(send(outbox, "secondo"), !c.retried);
        if (!c.retried) continue;
        EXPECT_EQ(service.requests.size(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return outbox.pending().isEmpty(); }, 10000));
        ASSERT_EQ(service.requests.size(), 3);
        EXPECT_EQ(form_field(service.requests[1].body, "description"), "primo");
        EXPECT_EQ(form_field(service.requests[2].body, "description"), "secondo");
    }
}

// Reports from an earlier run go soon after the start, with no new report.
TEST_F(AppTest, WaitingReportsAreSentSoonAfterTheStart) {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/outbox";
    {
        ReportOutbox earlier(folder, QUrl());
        EXPECT_EQ(send(earlier, "di ieri"), false);
    }
    ReportService service(200);
    AppOptions options;
    options.report_endpoint = service.url().toStdString();
    start({{"lingua", "Italiano"}, {"consenso", "Nega"}}, options);
    ASSERT_EQ(session->outbox().folder(), folder);
    ASSERT_TRUE(wait_for([&] { return session->outbox().pending().isEmpty(); }, 15000));
    ASSERT_EQ(service.requests.size(), 1);
    EXPECT_EQ(form_field(service.requests[0].body, "description"), "di ieri");
}

namespace {

const QString report_form = "tap impostazioni\ntap report\nkey Tab\nkey ";
const QByteArray italian = "[General]\nlingua=Italiano\nconsenso=Nega\n";
const QString failed = "Impossibile inviare la segnalazione. Per favore riprova più tardi.";

}  // namespace

// Two apps on one home, both storing a report and sending the waiting ones
// at the same moment: every report is kept and reaches the service once.
TEST_F(AppProcess, TwoAppsOnOneHomeSendEveryReportOnce) {
    write_settings_file(italian);
    const QString outbox = dir.filePath("data/Proporzioni/proporzioni/outbox");
    {
        ReportOutbox earlier(outbox, QUrl());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(send(earlier, QString("in attesa %1").arg(i)), false);
    }
    ReportService service(ReportService::later(100, 200));
    const QString dump_one = dir.filePath("one.jsonl");
    const QString dump_two = dir.filePath("two.jsonl");
    const auto one = launch({"--script", script(report_form + "primo\ntap invia\nwait\ndump\n"),
                             "--dump", dump_one, "--report-endpoint", service.url()});
    const auto two = launch({"--script", script(report_form + "secondo\ntap invia\nwait\ndump\n"),
                             "--dump", dump_two, "--report-endpoint", service.url()});
    const Finished first = finish(*one);
    const Finished second = finish(*two);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    ASSERT_EQ(second.status, 0) << second.err.toStdString();
    EXPECT_EQ(text(dumps(dump_one).value(0), "stato"), "✓");
    EXPECT_EQ(text(dumps(dump_two).value(0), "stato"), "✓");

    std::multiset<QByteArray> descriptions;
    std::set<QByteArray> ids;
    for (const Request& request : service.requests) {
        descriptions.insert(form_field(request.body, "description"));
        ids.insert(request.headers.value("report-id"));
    }
    EXPECT_EQ(descriptions, (std::multiset<QByteArray>{"in attesa 0", "in attesa 1", "in attesa 2",
                                                       "in attesa 3", "primo", "secondo"}));
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_TRUE(QDir(outbox).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << QDir(outbox).entryList().join(' ').toStdString();
}

// The run ends the moment the send is tapped, while the report is still
// being written on its thread: the process does not end before it is whole
// in the outbox, its text and its screen.
TEST_F(AppProcess, AReportSentAsTheRunEndsIsKeptWhole) {
    write_settings_file(italian);
    const Finished r = run({"--script", script(report_form + "all'ultimo\ntap invia\n")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString outbox = dir.filePath("data/Proporzioni/proporzioni/outbox");
    const QStringList reports = QDir(outbox).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(reports.size(), 1) << QDir(outbox).entryList().join(' ').toStdString();
    EXPECT_FALSE(reports[0].endsWith(".partial")) << reports[0].toStdString();
    QFile description(outbox + "/" + reports[0] + "/description.txt");
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    EXPECT_EQ(description.readAll(), "all'ultimo");
    QFile screen(outbox + "/" + reports[0] + "/screen.png");
    ASSERT_TRUE(screen.open(QIODevice::ReadOnly));
    EXPECT_TRUE(screen.readAll().startsWith("\x89PNG"));
}

// A data folder the report cannot be kept in (its parent is a file), or
// one whose writes stop short (a file size limit, as a full disk does it):
// with the service up the report goes from memory, whole; without one the
// student reads the failure text and the log says why.
TEST_F(AppProcess, AReportThatCannotBeKeptIsSentFromMemoryOrSaysSo) {
    write_settings_file(italian);
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        const char* folder;
        bool size_limit;
        const char* why;
    } cases[] = {{"under a file", false, "Not a directory"}, {"cut short", true, "File too large"}};
    for (const auto& c : cases) {
        for (const bool service_up : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << c.folder << (service_up ? ", service up" : ", none"));
            const QString data = c.size_limit ? dir.filePath(QString("data-%1").arg(service_up))
                                              : dir.filePath("blocker/data");
            child_setup = [limited = c.size_limit] {
                if (!limited) return;
                constexpr rlim_t most = rlim_t{16} * 1024;
                const rlimit small{most, most};
                setrlimit(RLIMIT_FSIZE, &small);
                signal(SIGXFSZ, SIG_IGN);
            };
            ReportService service(200);
            const QString dump = dir.filePath("dump.jsonl");
            QStringList args = {"--script",
                                script(report_form + "da tenere\ntap invia\nwait\ndump\n"),
                                "--dump", dump};
            if (service_up) args << "--report-endpoint" << service.url();
            const Finished r = run(args, {"XDG_DATA_HOME=" + data});
            ASSERT_EQ(r.status, 0) << r.err.toStdString();
            EXPECT_EQ(text(dumps(dump).value(0), "stato"), service_up ? "✓" : failed);
            EXPECT_TRUE(r.err.contains("could not be kept")) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(c.why)) << r.err.toStdString();
            ASSERT_EQ(service.requests.size(), service_up ? 1 : 0);
            if (service_up) {
                EXPECT_EQ(form_field(service.requests[0].body, "description"), "da tenere");
                EXPECT_TRUE(
                    form_field(service.requests[0].body, "screenshot").startsWith("\x89PNG"));
            }
            // Nothing half written stays; the text stays when the folder took it.
            const QString outbox = data + "/Proporzioni/proporzioni/outbox";
            QStringList left;
            QDirIterator it(outbox, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) left << QDir(outbox).relativeFilePath(it.next());
            EXPECT_FALSE(left.join(' ').contains(".partial")) << left.join(' ').toStdString();
            EXPECT_EQ(left.filter("description.txt").size(), c.size_limit && !service_up ? 1 : 0)
                << left.join(' ').toStdString();
        }
    }
}

}  // namespace Orvanti::app::testing
