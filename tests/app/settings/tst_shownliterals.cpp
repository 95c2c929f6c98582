// No text the interface shows is a literal that no qsTr marks (shownliterals.h). The tree is read
// as it is, and once more for each row with one real text of a real file unmarked (and, for the
// forms the file does not use, written in that form): the scan must name exactly that text.
#include "shownliterals.h"

#include <QtTest>

using namespace ShownLiterals;

namespace {

// Findings are compared as text, which lets the tests subtract one list from another and makes a
// failure readable.
QStringList describe(const QList<Finding>& findings)
{
    QStringList lines;
    for (const Finding& f : findings) {
        lines << f.toString();
    }
    return lines;
}

}

// The tree is read once into m_Tree and stays unchanged; the tests that need an altered file work
// on a copy.
class TestShownLiterals : public QObject
{
    Q_OBJECT

    QList<Source> m_Tree;

private slots:
    void initTestCase()
    {
        m_Tree = readTree(QStringLiteral(CORVANTIS_SOURCE_DIR), { QStringLiteral("app") });
        // A wrong source directory would give few or no files, and a scan of nothing reports
        // nothing. This bound keeps that from passing as success.
        QVERIFY(m_Tree.size() > 300);
    }

    void treeShowsOnlyMarkedTexts()
    {
        QStringList errors;
        const QList<Finding> findings = scan(m_Tree, &errors);
        // Checked before the findings: a file the scan could not parse may hide literals, so an
        // empty result means little while there are errors.
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // One line each: the failure message alone is cut short.
        for (const QString& line : describe(findings)) {
            qWarning().noquote() << line;
        }
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 shown literals are not marked").arg(findings.size())));
    }

    // Each row replaces "from" by "to" in the file at "path" and expects "text" as the one new
    // finding. "from" must match the file exactly, line breaks and indentation included, and occur
    // once, so rewording such a passage means updating its row.
    void unmarkedTextIsFound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("text");

        QTest::newRow("one-line object binding") << "app/gui/settings/AudioSettingsGroup.qml"
            << "SettingsGroupTitle { text: qsTr(\"Audio configuration\") }"
            << "SettingsGroupTitle { text: \"Audio configuration\" }" << "Audio configuration";
        // Only the first branch loses its mark. The second stays in the match to make it unique
        // and to show that a marked neighbour is not reported.
        QTest::newRow("property of another name, shown through a binding") << "app/gui/hosts/ModernPcCard.qml"
            << ": !online ? qsTr(\"Offline\")\n                                          : !supported ? qsTr(\"Compatibility issue\")"
            << ": !online ? \"Offline\"\n                                          : !supported ? qsTr(\"Compatibility issue\")"
            << "Offline";
        QTest::newRow("a function's return, shown in a tool tip") << "app/gui/hosts/PcView.qml"
            << ": !info.online ? qsTr(\"Offline\")\n             : info.paired ? qsTr(\"Online and ready to stream\")"
            << ": !info.online ? \"Offline\"\n             : info.paired ? qsTr(\"Online and ready to stream\")"
            << "Offline";
        // The reported text leaves out the ${...} expression: "File transfers (" and " pending)"
        // are joined to "File transfers ( pending)".
        QTest::newRow("template literal") << "app/gui/window/WindowToolBar.qml"
            << "qsTr(\"File transfers (%1 pending)\").arg(FileTransfers.activeCount)"
            << "`File transfers (${FileTransfers.activeCount} pending)`" << "File transfers ( pending)";
        QTest::newRow("argument of a function that shows it") << "app/gui/credentials/ManageHostCredentialsDialog.qml"
            << "section.showError(qsTr(\"Username and password are required.\"))"
            << "section.showError(\"Username and password are required.\")" << "Username and password are required.";
        // "Classic" keeps its mark, so the scan has to judge array entries one by one.
        QTest::newRow("combo box model") << "app/gui/settings/InterfaceSettingsGroup.qml"
            << "model: [qsTr(\"Classic\"), qsTr(\"Modern\")]" << "model: [qsTr(\"Classic\"), \"Modern\"]" << "Modern";
        // The replacement spreads over several lines, and the finding must name the line of the
        // "Modern" element, two below the one where the model begins.
        QTest::newRow("list element") << "app/gui/settings/InterfaceSettingsGroup.qml"
            << "model: [qsTr(\"Classic\"), qsTr(\"Modern\")]"
            << "model: ListModel {\n            ListElement { text: qsTr(\"Classic\") }\n            ListElement { text: \"Modern\" }\n        }"
            << "Modern";
        // The braces go as well, so the return shares its line with the condition.
        QTest::newRow("if, return on one line") << "app/gui/power/HardShutdownDialog.qml"
            << "if (dialog.commandSent) {\n                    return qsTr(\"Sending hard shutdown… Waiting for the provider's acknowledgement.\")\n                }"
            << "if (dialog.commandSent) return \"Sending hard shutdown… Waiting for the provider's acknowledgement.\""
            << "Sending hard shutdown… Waiting for the provider's acknowledgement.";
        // The two statements swap places, which puts the unmarked text behind a semicolon and
        // after a literal that is a path, not a text.
        QTest::newRow("second statement on a line") << "app/gui/hosts/HostShutdownFlow.qml"
            << "title = qsTr(\"Shutdown Requested\")\n                imageSrc = \"qrc:/res/check.svg\""
            << "imageSrc = \"qrc:/res/check.svg\"; title = \"Shutdown Requested\"" << "Shutdown Requested";
        QTest::newRow("a local variable shown later") << "app/gui/stream/StreamSegue.qml"
            << "let text = qsTr(\"Starting %1 failed: Error %2\")" << "let text = \"Starting %1 failed: Error %2\""
            << "Starting %1 failed: Error %2";
        // The scan covers C++ sources too. QStringLiteral wraps the text without marking it, so it
        // must be reported like a bare literal.
        QTest::newRow("signal argument emitted in C++") << "app/backend/pendingpairingtask.cpp"
            << "tr(\"Pairing failed: Invalid username or password. Please check your credentials and try again.\");\n    emit"
            << "QStringLiteral(\"Pairing failed: Invalid username or password. Please check your credentials and try again.\");\n    emit"
            << "Pairing failed: Invalid username or password. Please check your credentials and try again.";
    }

    void unmarkedTextIsFound()
    {
        QFETCH(QString, path);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, text);

        // Changing the copy leaves m_Tree alone, which is needed again below for the comparison
        // and by the following rows.
        QList<Source> tree = m_Tree;
        int line = 0;
        for (Source& source : tree) {
            if (source.path != path) {
                continue;
            }
            // If the file has changed so that the passage is gone or occurs twice, the row fails
            // here instead of testing the wrong place.
            QCOMPARE(source.text.count(from), 1);
            const qsizetype at = source.text.indexOf(from);
            // The search for the literal's new position starts at this offset, so an equal text
            // earlier in the file is not taken. It uses eight characters, as the full text need
            // not appear in the source: "File tra" is found, "File transfers ( pending)" is not.
            source.text.replace(at, from.size(), to);
            // Where the unmarked literal now begins.
            const qsizetype literal = source.text.indexOf(text.left(8), at);
            line = int(source.text.left(literal).count('\n')) + 1;
        }
        // Still 0 when no file in the tree has this path, for instance after a rename.
        QVERIFY2(line > 0, qPrintable(path));

        QStringList errors;
        const QList<Finding> findings = scan(tree, &errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // Findings the unaltered tree already has are taken away, so a row judges its own change
        // even while treeShowsOnlyMarkedTexts fails.
        const QList<Finding> before = scan(m_Tree, &errors);
        QStringList added = describe(findings);
        for (const QString& old : describe(before)) {
            // Takes away one entry per old finding, so an additional finding with identical text
            // would remain.
            added.removeOne(old);
        }
        QCOMPARE(added, QStringList(Finding { path, line, text }.toString()));
    }

    // The neighbours: literals that are compared, named, logged or passed on to what shows nothing.
    void unshownLiteralsAreNoTexts()
    {
        // Among the literals are an object name, compared values, a case label, a log message, a
        // font, a colour, an image path and a name to look up. The " · " is shown, yet it counts
        // as no text to translate.
        const QString qml = QStringLiteral(
            "import QtQuick\n"
            "import QtQuick.Controls\n"
            "Item {\n"
            "    id: page\n"
            "    objectName: \"transferPage\"\n"
            "    property string mode: \"gaming\"\n"
            "    readonly property string stateText: mode === \"gaming\" ? qsTr(\"Gaming\") : qsTr(\"Desktop\")\n"
            "    signal notice(string text, bool error)\n"
            "    function describe(kind) {\n"
            "        switch (kind) { case \"folder\": return qsTr(\"Folder\") }\n"
            "        console.warn(\"unknown kind\", kind)\n"
            "        return qsTr(\"File\")\n"
            "    }\n"
            "    Label { text: page.stateText + \" · \" + describe(\"folder\"); font.family: \"Noto Sans\"; color: \"white\" }\n"
            "    Label { text: qsTr(\"%1 of %2\").arg(1).arg(2); visible: page.mode !== \"desktop\" }\n"
            "    Image { source: \"qrc:/res/folder.svg\"; property string symbol: \"folder\" }\n"
            "    Component.onCompleted: { findChild(page, \"transferList\"); notice(qsTr(\"Ready\"), false) }\n"
            "}\n");
        QStringList errors;
        const QList<Finding> findings = scan({ Source { QStringLiteral("app/gui/Fixture.qml"), qml } }, &errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(describe(findings), QStringList());
    }

    // A file that does not parse must give an error rather than silently count as having no
    // findings. The error starts with path and line, here 2, where the binding has no value.
    void brokenFileIsNamed()
    {
        QStringList errors;
        scan({ Source { QStringLiteral("app/gui/Broken.qml"), QStringLiteral("import QtQuick\nItem { text: }\n") } }, &errors);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith("app/gui/Broken.qml:2:"), qPrintable(errors.first()));
    }
};

// The scan works on source text alone, so the test runs without a display.
QTEST_GUILESS_MAIN(TestShownLiterals)
#include "tst_shownliterals.moc"
