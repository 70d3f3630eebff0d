// scripts/run.sh without a display serves the app over VNC without a
// password, so only this machine may reach it: the server answers on the
// loopback address and on no other address of the machine.
#include <signal.h>
#include <unistd.h>

#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include "tests/app/app_process.hpp"

namespace Orvanti::app::testing {

namespace {

// An address of this machine that is not a loopback one (nor link-local,
// which needs a scope to be reached).
QList<QHostAddress> other_addresses() {
    QList<QHostAddress> out;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && !a.isLinkLocal() && !a.isNull()) out << a;
    return out;
}

quint16 free_loopback_port() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// The server's greeting, or empty when nothing answers there.
QByteArray greeting(const QHostAddress& address, quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(2000)) return {};
    while (socket.bytesAvailable() < 12 && socket.waitForReadyRead(2000)) {
    }
    return socket.read(12);
}

}  // namespace

TEST_F(AppProcess, RunShServesVncOnTheLoopbackAddressOnly) {
    ASSERT_FALSE(QStandardPaths::findExecutable("Xvnc").isEmpty())
        << "Xvnc is missing: scripts/install-deps.sh installs it";
    const QList<QHostAddress> others = other_addresses();
    if (others.isEmpty()) GTEST_SKIP() << "this machine has no address but the loopback ones";
    const quint16 port = free_loopback_port();
    ASSERT_NE(port, 0);

    QProcess run_sh;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
    env.insert("PROPORZIONI_APP", PROPORZIONI_APP_BINARY);
    env.insert("PROPORZIONI_VNC_PORT", QString::number(port));
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    run_sh.setProcessEnvironment(env);
    // A group of its own, so that the script, its X server and the app end together.
    run_sh.setChildProcessModifier([] { setsid(); });
    run_sh.start("bash", {PROPORZIONI_SOURCE_DIR "/scripts/run.sh"});
    ASSERT_TRUE(run_sh.waitForStarted());
    const auto stop = [&] {
        ::kill(-static_cast<pid_t>(run_sh.processId()), SIGTERM);
        finish(run_sh, 10000);
    };

    QByteArray answer;
    const bool answered = pump_until(
        [&] {
            answer = greeting(QHostAddress::LocalHost, port);
            return !answer.isEmpty() || run_sh.state() == QProcess::NotRunning;
        },
        30000);
    // The app itself is up on that display.
    const bool app_up = pump_until(
        [&] { return run_sh.readAllStandardError().contains("proporzioni.ads: initialize"); },
        30000);
    for (const QHostAddress& other : others)
        EXPECT_EQ(greeting(other, port), QByteArray())
            << "the VNC server answers on " << other.toString().toStdString();
    stop();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answer.startsWith("RFB ")) << answer.toStdString();
    EXPECT_TRUE(app_up);
}

}  // namespace Orvanti::app::testing
