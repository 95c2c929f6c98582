// How the QML checks read a child's log: our own places, or any QML place at all (Qt's own
// style included), warnings and errors only.
#include "qmlwarnings.h"

#include <QtTest>

// The rows of reading_data feed reading, which wraps each line in a small child log and runs both
// filters over it. In every row a line counted as ours also counts as any QML place, so the two
// expectations differ only for Qt's own files.
class TestQmlWarnings : public QObject
{
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("any");
        QTest::newRow("Qt's Material tool tip") << "00:00:41 - Qt Warning: qrc:/qt-project.org/imports/QtQuick/Controls/Material/ToolTip.qml:11: TypeError: Cannot read property 'width' of null"
                                                << false << true;
        QTest::newRow("a screen") << "00:00:14 - Qt Warning: qrc:/gui/stream/StreamSegue.qml:217: TypeError: Cannot read property 'width' of null"
                                  << true << true;
        // This path shares the qrc:/qt-project.org/imports/ prefix with the tool tip row, so the
        // prefix alone cannot tell our controls from Qt's.
        QTest::newRow("a shared control") << "00:00:03 - Qt Warning: qrc:/qt-project.org/imports/Corvantis/Controls/ToolButton.qml:11:9: Unable to assign ToolButton_QMLTYPE_169 to AbstractButton_QMLTYPE_56"
                                          << true << true;
        // It names a QML file, yet its Debug level keeps it out of both lists.
        QTest::newRow("a debug line of a screen") << "00:00:02 - Qt Debug: qrc:/gui/main.qml:12: shown" << false << false;
        QTest::newRow("an info line") << "00:00:02 - Qt Info: qml: Web Games: WebGPU unavailable" << false << false;
        QTest::newRow("a C++ warning") << "00:00:07 - Qt Warning: HDR is not supported using the H.264 codec." << false << false;
    }

    void reading()
    {
        QFETCH(QString, line);
        QFETCH(bool, own);
        QFETCH(bool, any);
        // The leading SDL line must be skipped in every row, so a filter that let all lines
        // through would fail even where a match is expected.
        const QByteArray output = "00:00:01 - SDL Info (0): started\n" + line.toUtf8() + "\n";
        QCOMPARE(QmlWarnings::ownLines(output).size(), own ? 1 : 0);
        QCOMPARE(QmlWarnings::anyQmlLines(output), any ? QStringList { line } : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestQmlWarnings)
#include "tst_qmlwarnings.moc"
