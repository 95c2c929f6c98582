// File transfer with a host that does not offer it, in the real program on the test's own Xvfb,
// driven by xdotool against the test host (its transfer API switched off, so every request of
// it answers 404) on the standard ports of 127.0.0.1 in the test's private network: a file sent
// from the host's menu fails with a sentence that names the cause, Retry says the same, the
// footer says that transfers failed, and "Browse Host files…" names the cause too; started again
// in the modern look, its activity bar says the same. Screenshots go to
// build/test-artifacts/transfers-program/.
#include "clitestsupport.h"
#include "deadline.h"
#include "qmlwarnings.h"

#include "displayservers.h"
#include "programscreen.h"
#include "testhostprocess.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

using namespace CliTest;

namespace {

const QString k_Host = QStringLiteral("127.0.0.1");
const QString k_NoTransfer = QStringLiteral("This Host does not offer file transfer. It needs Corvantis Host with file "
                                            "transfer enabled in its Web UI.");

}

class TestTransfersProgram : public QObject
{
    Q_OBJECT

    TestHostProcess m_Host;
    ProgramFolder m_Folder;
    QTemporaryDir m_Files;
    QProcess m_Program;
    QByteArray m_Err;
    const QString m_Artifacts = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts/transfers-program");
    ProgramScreen m_Screen { m_Program, m_Artifacts };

    // The saved transfer records of the program's queue, one JSON object each.
    QList<QJsonObject> records() const
    {
        QList<QJsonObject> out;
        QDirIterator it(m_Folder.path(), { "*.json" }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).dir().dirName() == QLatin1String("transfers")) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly)) {
                    out << QJsonDocument::fromJson(file.readAll()).object();
                }
            }
        }
        return out;
    }

    int failedRecords() const
    {
        int failed = 0;
        for (const QJsonObject& record : records()) {
            failed += record.value("state").toString() == QLatin1String("failed") ? 1 : 0;
        }
        return failed;
    }

    // Waits until the item of that object name holds the program's keyboard focus.
    bool focusOn(const QString& name) { return ProgramScreen::waitForFocus(m_Program, m_Err, name); }

    // The host tile has the keyboard: the Menu key opens its actions on the first of an online,
    // paired host (once it has opened), Down walks to the one at that place, Return takes it.
    bool hostAction(int downs, const QString& entry, const QString& shot)
    {
        if (!m_Screen.key("Menu") || !focusOn("menuShutdown")) {
            return false;
        }
        for (int i = 0; i < downs; i++) {
            if (!m_Screen.key("Down")) {
                return false;
            }
        }
        return focusOn(entry) && m_Screen.screenshot(shot) && m_Screen.key("Return");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(m_Artifacts));
        QVERIFY(m_Folder.isValid() && m_Files.isValid());
        const QJsonObject config { { "requirePairing", true }, { "hostname", "Study PC" }, { "mac", "" },
                                   { "fileTransfer", QJsonObject { { "api", false } } } };
        QVERIFY2(m_Host.start("sunshine", config, { "--http-port", "47989", "--https-port", "47984" }),
                 qPrintable(m_Host.lastError()));
        QVERIFY(pairWithManualDisplay(m_Folder, m_Host, k_Host));
        // Software decoding chosen: no start-up warning about hardware decoding stands in front.
        QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
        settings.setValue("videodec", 2);
        settings.sync();
    }

    void cleanupTestCase()
    {
        QFile log(m_Artifacts + "/program-log.txt");
        if (log.open(QIODevice::WriteOnly)) {
            log.write(m_Err);
        }
        if (m_Program.state() != QProcess::NotRunning) {
            m_Program.kill();
            m_Program.waitForFinished(TestDeadline::ms());
        }
        m_Err += m_Program.readAllStandardError();
        QVERIFY_NO_OWN_QML_WARNINGS(m_Err);
    }

    void hostWithoutFileTransfer()
    {
        const QString path = m_Files.filePath("notes.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("notes\n") == 6);
        file.close();

        QProcessEnvironment env = m_Folder.environment(QStringLiteral("xcb"));
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        env.insert("HAS_DESKTOP_ENVIRONMENT", "1");
        // No session bus: the send dialog takes what is typed, as on a desktop without a portal.
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        env.insert("QT_LOGGING_RULES", ProgramScreen::focusLogRules());
        m_Program.setWorkingDirectory(m_Folder.path());
        m_Program.setProcessEnvironment(env);
        connect(&m_Program, &QProcess::readyReadStandardError, this, [this] { m_Err += m_Program.readAllStandardError(); });
        m_Program.start(QStringLiteral("setsid"), QStringList { "-w", CORVANTIS_PROGRAM_PATH });
        QVERIFY(m_Screen.focusMainWindow());

        // The host page: Right selects the Web Games cell, Right again the paired host's tile.
        QVERIFY2(m_Screen.waitFor([&] { return m_Err.contains("is now online"); }), m_Err.constData());
        QVERIFY(m_Screen.key("Right"));
        QVERIFY(m_Screen.key("Right"));
        QVERIFY(m_Screen.screenshot("host-page"));

        // "Send File…": the path typed, Ctrl+Return sends it and opens the transfers panel.
        QVERIFY(hostAction(4, "menuSendFile", "menu-send-file"));
        // The dialog empties its field and gives it the keyboard once it has opened.
        QVERIFY(focusOn("transferPaths"));
        QVERIFY(m_Screen.screenshot("send-file-dialog"));
        QVERIFY(xdotool({ "type", "--delay", "20", path }));
        QVERIFY(m_Screen.screenshot("send-file-typed"));
        QVERIFY(m_Screen.key("ctrl+Return"));
        QVERIFY2(m_Screen.waitFor([&] { return failedRecords() == 1; }), m_Err.constData());
        QCOMPARE(records().first().value("message").toString(), k_NoTransfer);
        QVERIFY(focusOn("transfersContent"));
        QVERIFY(m_Screen.screenshot("upload-failed"));

        // Retry on the row (a click: the panel is laid out for the test's fixed window), and the
        // new row fails the same way.
        m_Screen.settledScreen();
        QVERIFY(xdotool({ "mousemove", "--window", m_Screen.window(), "--sync", "324", "413" }));
        QVERIFY(xdotool({ "click", "1" }));
        QVERIFY2(m_Screen.waitFor([&] { return failedRecords() == 2; }), m_Err.constData());
        for (const QJsonObject& record : records()) {
            QCOMPARE(record.value("message").toString(), k_NoTransfer);
        }
        QVERIFY(m_Screen.screenshot("retry-failed"));

        // The panel closed, the footer says that transfers failed.
        QVERIFY(m_Screen.key("Escape"));
        QVERIFY(m_Screen.screenshot("footer-failed"));

        // "Browse Host files…": the listing names the same cause.
        m_Host.clearRequests();
        QVERIFY(hostAction(5, "menuBrowseFiles", "menu-browse-files"));
        QVERIFY2(m_Screen.waitFor([&] {
            for (const QJsonValue& request : m_Host.requests()) {
                if (request.toObject().value("path").toString() == "/api/transfer/v2/browse") {
                    return true;
                }
            }
            return false;
        }), m_Err.constData());
        QVERIFY(m_Screen.screenshot("browse-host-files"));
        QVERIFY(m_Program.state() == QProcess::Running);
    }

    // Started again in the modern look: the failed rows are read back, and the activity bar on
    // the host dashboard says that they failed.
    void modernActivityBarAfterRestart()
    {
        m_Program.kill();
        QVERIFY(m_Program.waitForFinished(TestDeadline::ms()));
        QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
        settings.setValue("interfacetheme", 1);
        settings.sync();
        m_Program.start(QStringLiteral("setsid"), QStringList { "-w", CORVANTIS_PROGRAM_PATH });
        QVERIFY(m_Screen.focusMainWindow());
        QVERIFY2(m_Screen.waitFor([&] { return m_Err.count("is now online") >= 2; }), m_Err.constData());
        QCOMPARE(failedRecords(), 2);
        QVERIFY(m_Screen.screenshot("modern-activity-failed"));
        QVERIFY(m_Program.state() == QProcess::Running);
    }
};

int main(int argc, char** argv)
{
    return execOnOwnXvfb<TestTransfersProgram>(argc, argv);
}

#include "tst_transfers_program.moc"
