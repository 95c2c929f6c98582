// The compiled-in catalogs: retranslate() loads the catalog of a non-English language (with
// the territory fallback), none for English, and re-evaluates an attached engine's bindings;
// an application engine's own catalogue gives way to them.
#include "portablesettingsfixture.h"
#include "settings/streamingpreferences.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QtTest>

using SP = StreamingPreferences;

class TestTranslations : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;

    static QString yes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }
    static QString emptyReport()
    {
        return QCoreApplication::translate("StreamingPreferences",
            "Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.");
    }

    // A QML object whose text is a translated binding of the update button; null (and the test
    // failed) when it cannot be made.
    static std::unique_ptr<QObject> translatedObject(QQmlEngine& engine)
    {
        QQmlComponent component(&engine);
        // The file name gives the QML texts their context, as for the real button.
        component.setData("import QtQuick\nQtObject { property string text: qsTr(\"Update available for Corvantis Client: Version %1\").arg(\"2.0.0\") }",
                          QUrl("file:///corvantis/UpdateNotificationButton.qml"));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            QTest::qFail(qPrintable(component.errorString()), __FILE__, __LINE__);
        }
        return object;
    }

private slots:
    void initTestCase()
    {
        qputenv("WAYLAND_DISPLAY", "wayland-corvantis-absent");
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
    }

    void everyCatalogIsCompiledIn()
    {
        const QStringList suffixes = { "bg", "ckb", "cs", "de", "el", "eo", "es", "et", "fr", "he", "hi", "hu",
                                       "it", "ja", "ko", "lt", "nb_NO", "nl", "pl", "pt", "ru", "sv", "ta", "th",
                                       "tr", "uk", "vi", "zh_CN", "zh_TW" };
        for (const QString& s : suffixes) {
            QVERIFY2(QFile::exists(":/languages/qml_" + s + ".qm"), qPrintable(s));
        }
        QVERIFY(!QFile::exists(":/languages/qml_en.qm"));
    }

    void retranslate_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("yes");
        QTest::newRow("German") << int(SP::LANG_DE) << "Successfully loaded translation for \"de\"" << "&Ja";
        QTest::newRow("Brazilian falls back to Portuguese") << int(SP::LANG_PT_BR) << "Successfully loaded translation for \"pt_BR\"" << "&Sim";
        QTest::newRow("Japanese") << int(SP::LANG_JA) << "Successfully loaded translation for \"ja\"" << "はい(&Y)";
        QTest::newRow("English has none") << int(SP::LANG_EN) << "No translation available for \"en\"" << "&Yes";
        QTest::newRow("French after English") << int(SP::LANG_FR) << "Successfully loaded translation for \"fr\"" << "&Oui";
    }

    void retranslate()
    {
        QFETCH(int, language);
        QFETCH(QString, log);
        QFETCH(QString, yes);
        SP prefs;
        prefs.language = static_cast<SP::Language>(language);
        QTest::ignoreMessage(QtInfoMsg, qPrintable(log));
        QVERIFY(prefs.retranslate());
        QCOMPARE(TestTranslations::yes(), yes);
    }

    // Run twice by ctest: in the C locale and with LANG=de_DE.UTF-8.
    void automaticFollowsTheSystemLocale()
    {
        const QString name = QLocale::system().name();
        const bool german = name.startsWith("de");
        SP prefs;
        prefs.language = SP::LANG_AUTO;
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QString(german ? "Successfully loaded translation for \"%1\""
                                                                   : "No translation available for \"%1\"").arg(name)));
        QVERIFY(prefs.retranslate());
        QCOMPARE(yes(), german ? QStringLiteral("&Ja") : QStringLiteral("&Yes"));

        // A stored language that names none of the choices behaves like automatic.
        QVERIFY(m_Store->writeIni("[General]\nlanguage=99\n"));
        SP unknown;
        QCOMPARE(unknown.language, SP::LANG_AUTO);
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QString(german ? "Successfully loaded translation for \"%1\""
                                                                   : "No translation available for \"%1\"").arg(name)));
        QVERIFY(unknown.retranslate());
        m_Store->clear();
    }

    // Qt's own catalogues switch with ours: a text only Qt translates (the key name of the
    // shortcut texts) follows every switch, back to English too.
    void qtCataloguesSwitchWithOurs()
    {
        const auto ctrl = []() { return QCoreApplication::translate("QShortcut", "Ctrl"); };
        SP prefs;
        for (const auto& [language, expected] : { std::pair { SP::LANG_DE, "Strg" }, std::pair { SP::LANG_EN, "Ctrl" },
                                                   std::pair { SP::LANG_DE, "Strg" }, std::pair { SP::LANG_FR, "Ctrl" } }) {
            prefs.language = language;
            QVERIFY(prefs.retranslate());
            QCOMPARE(ctrl(), QString::fromUtf8(expected));
        }
        // Ours wins where both have a text.
        prefs.language = SP::LANG_DE;
        QVERIFY(prefs.retranslate());
        QCOMPARE(yes(), QStringLiteral("&Ja"));
        prefs.language = SP::LANG_EN;
        QVERIFY(prefs.retranslate());
    }

    void catalogCarriesClientTexts()
    {
        SP prefs;
        prefs.language = SP::LANG_DE;
        QVERIFY(prefs.retranslate());
        QCOMPARE(emptyReport(), QStringLiteral("Starten Sie einen Stream mit aktivierter Joystick-/Lenkrad-Weiterleitung, um Gerätediagnosen zu sammeln."));
        // Loaded after the switch, the hint comes out in German.
        SP fresh;
        QCOMPARE(fresh.joystickDiagnosticReport, emptyReport());

        prefs.language = SP::LANG_EN;
        QVERIFY(prefs.retranslate());
        QCOMPARE(emptyReport(), QStringLiteral("Start a stream with joystick/wheel forwarding enabled to collect device diagnostics."));
    }

    void engineThatEndedGivesWayToTheNextOne()
    {
        SP* prefs = nullptr;
        {
            QQmlEngine first;
            prefs = SP::get(&first);
        }
        // The first engine is gone; the one instance takes the next engine and retranslates it.
        QQmlEngine second;
        const std::unique_ptr<QObject> object = translatedObject(second);
        QVERIFY(object);
        QCOMPARE(SP::get(&second), prefs);

        prefs->language = SP::LANG_DE;
        QVERIFY(prefs->retranslate());
        QCOMPARE(object->property("text").toString(), QStringLiteral("Update für Corvantis Client verfügbar: Version 2.0.0"));
        prefs->language = SP::LANG_EN;
        QVERIFY(prefs->retranslate());
        QCOMPARE(object->property("text").toString(), QStringLiteral("Update available for Corvantis Client: Version 2.0.0"));
    }

    // The program's engine, loading its window after the catalogues were chosen, brings Qt's own
    // of the system's language (Japanese here), which was asked before ours and stayed through
    // every switch; the language chosen speaks anyway, at once and after a switch to English.
    void applicationEngineKeepsTheChosenLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        SP* prefs = SP::get();
        const auto restore = qScopeGuard([prefs] {
            QLocale::setDefault(QLocale::system());
            prefs->language = SP::LANG_EN;
            prefs->retranslate();
        });
        prefs->language = SP::LANG_DE;
        QVERIFY(prefs->retranslate());
        {
            QQmlApplicationEngine engine;
            // The window's singletons hand the engine over while it loads.
            engine.loadData("import QtQml\nQtObject {}", QUrl("qrc:/gui/main.qml"));
            QCOMPARE(SP::get(&engine), prefs);
            QCOMPARE(yes(), QStringLiteral("&Ja"));
            prefs->language = SP::LANG_EN;
            QVERIFY(prefs->retranslate());
            QCOMPARE(yes(), QStringLiteral("&Yes"));
        }
    }

    void attachedEngineReevaluatesBindings()
    {
        QQmlEngine engine;
        const std::unique_ptr<QObject> object = translatedObject(engine);
        QVERIFY(object);
        QCOMPARE(object->property("text").toString(), QStringLiteral("Update available for Corvantis Client: Version 2.0.0"));

        SP prefs(&engine);
        prefs.language = SP::LANG_DE;
        QVERIFY(prefs.retranslate());
        QCOMPARE(object->property("text").toString(), QStringLiteral("Update für Corvantis Client verfügbar: Version 2.0.0"));

        prefs.language = SP::LANG_EN;
        QVERIFY(prefs.retranslate());
        QCOMPARE(object->property("text").toString(), QStringLiteral("Update available for Corvantis Client: Version 2.0.0"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
