// The pure parts of the service client: the sign-in reply parser, the service reply helpers,
// the machine-id and address rules of the forced shutdown, and the base-address check and
// field encoding that every service request goes through.
#include "portablesettingsfixture.h"
#include "service/corvantisapihelpers.h"
#include "service/hardshutdownmanager.h"
#include "service/remotepowerapiparser.h"
#include "service/serviceendpoint.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestServiceParsers : public QObject
{
    Q_OBJECT

    static QJsonObject object(const char* json) { return QJsonDocument::fromJson(json).object(); }

private slots:
    void loginResponse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("vmid");
        QTest::addColumn<bool>("baremetal");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("ip");

        QTest::newRow("plain text token") << QByteArray("  abc123  \n") << "abc123" << "" << false << "gaming" << "";
        QTest::newRow("empty body") << QByteArray() << "" << "" << false << "gaming" << "";
        QTest::newRow("blank body") << QByteArray(" \n\t ") << "" << "" << false << "gaming" << "";
        QTest::newRow("two lines are no token") << QByteArray("abc\ndef") << "" << "" << false << "gaming" << "";
        QTest::newRow("control character") << QByteArray("abc\x01" "def") << "" << "" << false << "gaming" << "";
        QTest::newRow("longest plain token") << QByteArray(RemotePowerApiParser::kMaxPlainTokenLength, 'k')
                                             << QString(RemotePowerApiParser::kMaxPlainTokenLength, 'k') << "" << false << "gaming" << "";
        QTest::newRow("plain token too long") << QByteArray(RemotePowerApiParser::kMaxPlainTokenLength + 1, 'k')
                                              << "" << "" << false << "gaming" << "";
        QTest::newRow("JSON object without token") << QByteArray(R"({"vmid":"7"})") << "" << "7" << false << "gaming" << "";
        QTest::newRow("JSON array") << QByteArray("[1,2]") << "" << "" << false << "gaming" << "";
        QTest::newRow("token not a string") << QByteArray(R"({"token":12345})") << "" << "" << false << "gaming" << "";
        QTest::newRow("token with a line break")
            << QByteArray(R"({"token":"abc\r\nX-Evil: 1"})") << "" << "" << false << "gaming" << "";
        QTest::newRow("root token wins, trimmed")
            << QByteArray(R"({"token":" t1 ","data":{"token":"t2"}})") << "t1" << "" << false << "gaming" << "";
        QTest::newRow("data token when the root's is blank")
            << QByteArray(R"({"token":"  ","data":{"token":"t2"}})") << "t2" << "" << false << "gaming" << "";
        QTest::newRow("data token, nodes with a numeric vid and an ip")
            << QByteArray(R"({"data":{"token":"t","nodes":[{"vid":42,"ip":"10.0.0.5"}]}})") << "t" << "42" << false << "gaming" << "10.0.0.5";
        QTest::newRow("vmids list")
            << QByteArray(R"({"token":"t","vmids":" ,a1, b2"})") << "t" << "a1" << false << "gaming" << "";
        QTest::newRow("vids when vmids is blank")
            << QByteArray(R"({"token":"t","vmids":" ","vids":"c3,d4"})") << "t" << "c3" << false << "gaming" << "";
        QTest::newRow("first node's address wins over the object's")
            << QByteArray(R"({"token":"t","vmid":"9","address":"h1","nodes_arr":[{"ip":"h2"}]})") << "t" << "9" << false << "gaming" << "h2";
        QTest::newRow("nodes when nodes_arr is empty")
            << QByteArray(R"({"token":"t","nodes_arr":[],"nodes":[{"vmid":"n1","hostname":"pc.example"}]})") << "t" << "n1" << false << "gaming" << "pc.example";
        QTest::newRow("empty first node is skipped")
            << QByteArray(R"({"token":"t","nodes":[{}],"ip_address":"h3"})") << "t" << "" << false << "gaming" << "h3";
        QTest::newRow("numeric vmid is truncated")
            << QByteArray(R"({"token":"t","vmid":-7.9})") << "t" << "-7" << false << "gaming" << "";
        QTest::newRow("vmid from data when the root has none")
            << QByteArray(R"({"token":"t","data":{"vmid":"d1","ip":"10.1.1.1"}})") << "t" << "d1" << false << "gaming" << "10.1.1.1";
        QTest::newRow("bare metal in any case, empty mode keeps gaming")
            << QByteArray(R"({"token":"t","package_server_type":" BARE_METAL ","mode":""})") << "t" << "" << true << "gaming" << "";
        QTest::newRow("type and mode from data")
            << QByteArray(R"({"token":"t","data":{"package_server_type":"bare_metal","mode":"work"}})") << "t" << "" << true << "work" << "";
        QTest::newRow("root mode wins")
            << QByteArray(R"({"token":"t","mode":"desktop","data":{"mode":"work"}})") << "t" << "" << false << "desktop" << "";
        QTest::newRow("a VM")
            << QByteArray(R"({"token":"t","package_server_type":"vm"})") << "t" << "" << false << "gaming" << "";
    }

    void loginResponse()
    {
        QFETCH(QByteArray, body);
        const RemotePowerApiParser::LoginInfo info = RemotePowerApiParser::parseLoginResponse(body);
        QTEST(info.token, "token");
        QTEST(info.vmid, "vmid");
        QTEST(info.baremetal, "baremetal");
        QTEST(info.mode, "mode");
        QTEST(info.ip, "ip");
    }

    void vmidAddressIsFilledOnlyWhenEmpty()
    {
        QString ip = QStringLiteral("given");
        QCOMPARE(RemotePowerApiParser::extractVmidFromObject(object(R"({"vid":"5","ip":"x"})"), &ip), QStringLiteral("5"));
        QCOMPARE(ip, QStringLiteral("given"));
        QCOMPARE(RemotePowerApiParser::extractVmidFromObject(object(R"({"vid":true})")), QString());
        QCOMPARE(RemotePowerApiParser::extractIpFromObject(object(R"({"ip":7,"ip_address":"  ","address":" a1 ","hostname":"h"})")),
                 QStringLiteral("a1"));
    }

    void replyMessages_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("authFailure");

        QTest::newRow("nested under error, trimmed") << QByteArray(R"({"error":{"message":"  Invalid token  "}})") << "Invalid token" << true;
        QTest::newRow("blank msg, then message") << QByteArray(R"({"msg":"   ","message":"Try later"})") << "Try later" << false;
        QTest::newRow("empty msg, then message") << QByteArray(R"({"msg":"","message":"Try later"})") << "Try later" << false;
        QTest::newRow("number skipped for detail") << QByteArray(R"({"error":401,"detail":"Forbidden here"})") << "Forbidden here" << true;
        QTest::newRow("depth first") << QByteArray(R"({"msg":{"detail":"inner"},"message":"outer"})") << "inner" << false;
        QTest::newRow("empty nested object goes on") << QByteArray(R"({"msg":{},"message":"outer"})") << "outer" << false;
        QTest::newRow("access denied") << QByteArray(R"({"msg":"Access Denied for this VM"})") << "Access Denied for this VM" << true;
        QTest::newRow("authorisation pending") << QByteArray(R"({"msg":"Authorisation pending"})") << "Authorisation pending" << false;
        QTest::newRow("not authorised") << QByteArray(R"({"detail":"Not Authorised"})") << "Not Authorised" << true;
        QTest::newRow("authentication required") << QByteArray(R"({"message":"Authentication Required"})") << "Authentication Required" << true;
        QTest::newRow("none of the keys") << QByteArray(R"({"status":false,"text":"x"})") << "" << false;
        QTest::newRow("arrays are skipped") << QByteArray(R"({"msg":["unauthorized"]})") << "" << false;
    }

    void replyMessages()
    {
        QFETCH(QByteArray, json);
        const QString message = CorvantisApiHelpers::extractMessageFromObject(QJsonDocument::fromJson(json).object());
        QTEST(message, "message");
        QTEST(CorvantisApiHelpers::isAuthFailureMessage(message), "authFailure");
    }

    // What may be shown or logged of a service text: its words on one line, a few hundred
    // characters at most.
    void shownMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        const QString cut = QString(QChar(0x2026));
        QTest::newRow("short text as it is") << "Invalid credentials" << "Invalid credentials";
        QTest::newRow("lines and tabs folded") << "  one\r\ntwo\t\tthree \u2028four\n" << "one two three four";
        QTest::newRow("control characters") << QString("a") + QChar(0) + QChar(0x1b) + "[31mb" << "a [31mb";
        QTest::newRow("bidi override and zero-width space")
            << QString("Sign-in ") + QChar(0x202e) + "failed" + QChar(0x200b) << "Sign-in failed";
        QTest::newRow("page words only")
            << "<!doctype html><html><head><title>503</title><script>var a = '<b>';</script>"
               "<style>p { x: 1 }</style></head><body><!-- note --><p>Service&nbsp;down</p></body></html>"
            << "503 Service down";
        QTest::newRow("unclosed tag dropped") << "Failed <img src=\"http://127.0.0.9/x.png\"" << "Failed";
        QTest::newRow("comparison kept") << "a < b and c > d" << "a < b and c > d";
        QTest::newRow("long text cut") << QString(1000, 'y') << QString(299, 'y') + cut;
        QTest::newRow("exactly the limit") << QString(300, 'z') << QString(300, 'z');
        // A cut never leaves half of a character that takes two UTF-16 units.
        QTest::newRow("pair at the cut")
            << QString(298, 'a') + QString::fromUcs4(U"\U0001F600") + "bb" << QString(298, 'a') + cut;
        QTest::newRow("blank") << " \n\t " << "";
    }

    void shownMessages()
    {
        QFETCH(QString, text);
        QTEST(CorvantisApiHelpers::shownMessage(text), "shown");
    }

    // A name or field of a host or the service as it is kept, printed and logged: written as
    // it came (markup too: plain controls show it), with no character that moves a terminal
    // or starts a line, at most 256 characters.
    void keptTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");

        const QString cut = QString(QChar(0x2026));
        QTest::newRow("name as written") << "Gaming <b>PC</b> & Co" << "Gaming <b>PC</b> & Co";
        QTest::newRow("spaces kept as they are") << " two  spaces " << " two  spaces ";
        QTest::newRow("forged line") << "PC\r\n[WARN] forged" << "PC [WARN] forged";
        QTest::newRow("tab and separators") << "a\tb\u2028c\u2029d" << "a b c d";
        QTest::newRow("8-bit CSI and OSC") << QString("x") + QChar(0x9b) + "2J" + QChar(0x9d) + "0;t" << "x2J0;t";
        QTest::newRow("next line") << QString("a") + QChar(0x85) + "b" << "a b";
        QTest::newRow("ESC, NUL, DEL") << QString("a") + QChar(0x1b) + "[31m" + QChar(0) + QChar(0x7f) << "a[31m";
        QTest::newRow("letters beside the controls kept") << QString::fromUtf8("\u00dcber \u00a1\u00fc\u00a0") << QString::fromUtf8("\u00dcber \u00a1\u00fc\u00a0");
        QTest::newRow("long text cut") << QString(1000, 'n') << QString(255, 'n') + cut;
        QTest::newRow("exactly the limit") << QString(256, 'z') << QString(256, 'z');
        // Counted without the control characters taken out.
        QTest::newRow("the limit once controls are out")
            << QString(256, 'z') + QString(100, QChar(0x9b)) << QString(256, 'z');
        QTest::newRow("pair at the cut")
            << QString(254, 'a') + QString::fromUcs4(U"\U0001F600") + "bb" << QString(254, 'a') + cut;
        QTest::newRow("only controls") << QString(QChar(0x9b)) + QChar(0x1b) << "";
        // Bidi and format characters: an unterminated override turns round the program's own
        // sentence around the name, and a zero-width one makes a name pose as another.
        QTest::newRow("bidi override") << QString("EVIL") + QChar(0x202e) + "CP ruoy" << "EVILCP ruoy";
        QTest::newRow("embeddings, overrides and their pop")
            << QString(QChar(0x202a)) + "a" + QChar(0x202b) + "b" + QChar(0x202c) + "c" + QChar(0x202d) + "d" << "abcd";
        QTest::newRow("isolates")
            << QString(QChar(0x2066)) + "a" + QChar(0x2067) + "b" + QChar(0x2068) + "c" + QChar(0x2069) << "abc";
        QTest::newRow("zero-width space, joiners and marks")
            << QString("Living") + QChar(0x200b) + QChar(0x200c) + " room" + QChar(0x200d) + QChar(0x200e) + QChar(0x200f)
            << "Living room";
        QTest::newRow("Arabic letter mark and byte order mark")
            << QString(QChar(0xfeff)) + "Den" + QChar(0x061c) + " PC" << "Den PC";
        // Outside the first plane: both halves go.
        QTest::newRow("tag characters") << QString("Den") + QString::fromUcs4(U"\U000E0001\U000E0041") + "PC" << "DenPC";
        QTest::newRow("right-to-left letters kept")
            << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd PC") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd PC");
        QTest::newRow("the limit once format characters are out")
            << QString(256, 'z') + QString(100, QChar(0x202e)) << QString(256, 'z');
    }

    void keptTexts()
    {
        QFETCH(QString, text);
        QTEST(CorvantisApiHelpers::keptText(text), "kept");
    }

    // A host's file name as it is shown: every control and format character a visible escape,
    // so none turns the name round ("photo<RLO>gpj.exe" showing as "photoexe.jpg"), none hides,
    // and two names that differ never look the same.
    void shownFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");

        const auto esc = [](const char* code) { return QString(QChar(0xfffd)) + "[U+" + code + "]"; };
        const QString cut = QString(QChar(0x2026));
        QTest::newRow("plain name") << "report 2024 (final).pdf" << "report 2024 (final).pdf";
        QTest::newRow("markup as written") << "<b>Evil<b> &amp; clip.txt" << "<b>Evil<b> &amp; clip.txt";
        QTest::newRow("right-to-left name")
            << QString::fromUtf8("\u05d3\u05d5\u05d7 \u0633\u0646\u0648\u064a.pdf")
            << QString::fromUtf8("\u05d3\u05d5\u05d7 \u0633\u0646\u0648\u064a.pdf");
        QTest::newRow("emoji, accents and a no-break space")
            << QString::fromUtf8("caf\u00e9\u00a0") + QString::fromUcs4(U"\U0001F600") + ".txt"
            << QString::fromUtf8("caf\u00e9\u00a0") + QString::fromUcs4(U"\U0001F600") + ".txt";
        QTest::newRow("right-to-left override")
            << QString("photo") + QChar(0x202e) + "gpj.exe" << "photo" + esc("202E") + "gpj.exe";
        QTest::newRow("embeddings and their pop")
            << QString(QChar(0x202a)) + "a" + QChar(0x202b) + "b" + QChar(0x202c) + QChar(0x202d)
            << esc("202A") + "a" + esc("202B") + "b" + esc("202C") + esc("202D");
        QTest::newRow("isolates")
            << QString(QChar(0x2066)) + "a" + QChar(0x2067) + "b" + QChar(0x2068) + "c" + QChar(0x2069)
            << esc("2066") + "a" + esc("2067") + "b" + esc("2068") + "c" + esc("2069");
        QTest::newRow("zero-width characters and marks")
            << QString("re") + QChar(0x200b) + "port" + QChar(0x200c) + QChar(0x200d) + QChar(0x200e) + QChar(0x200f) +
                   QChar(0x061c) + QChar(0xfeff) + ".pdf"
            << "re" + esc("200B") + "port" + esc("200C") + esc("200D") + esc("200E") + esc("200F") + esc("061C") +
                   esc("FEFF") + ".pdf";
        QTest::newRow("C0: tab, line break, escape, NUL")
            << QString("a\tb\nc") + QChar(0x1b) + "[31m" + QChar(0)
            << "a" + esc("0009") + "b" + esc("000A") + "c" + esc("001B") + "[31m" + esc("0000");
        QTest::newRow("DEL, C1 CSI, next line and separators")
            << QString("x") + QChar(0x7f) + QChar(0x9b) + "2J" + QChar(0x85) + QChar(0x2028) + QChar(0x2029)
            << "x" + esc("007F") + esc("009B") + "2J" + esc("0085") + esc("2028") + esc("2029");
        // Outside the first plane a character is one escape, not two halves; a half alone is
        // shown as what it is.
        QTest::newRow("tag character") << QString("a") + QString::fromUcs4(U"\U000E0041") + "b" << "a" + esc("E0041") + "b";
        QTest::newRow("lone surrogate halves")
            << QString(QChar(0xd800)) + "a" + QChar(0xdc00) << esc("D800") + "a" + esc("DC00");
        // A replacement character of the name is escaped too, so the name that spells out an
        // escape never looks like the one that holds the character.
        QTest::newRow("the escape's text written out")
            << QString("a") + QChar(0xfffd) + "[U+202E]b" << "a" + esc("FFFD") + "[U+202E]b";
        QTest::newRow("brackets as written") << "a[U+202E]b" << "a[U+202E]b";
        QTest::newRow("a Windows folder as written") << "C:\\Users\\Ana\\Downloads" << "C:\\Users\\Ana\\Downloads";
        QTest::newRow("exactly the limit") << QString(1024, 'n') << QString(1024, 'n');
        QTest::newRow("long name cut") << QString(2000, 'n') << QString(1023, 'n') + cut;
        // An escape is never cut in half: the whole of it goes.
        QTest::newRow("escape at the cut")
            << QString(1020, 'n') + QChar(0x202e) + "abc" << QString(1020, 'n') + cut;
        QTest::newRow("pair at the cut")
            << QString(1022, 'n') + QString::fromUcs4(U"\U0001F600") + "bb" << QString(1022, 'n') + cut;
        QTest::newRow("empty") << QString() << QString();
    }

    void shownFileNames()
    {
        QFETCH(QString, name);
        QTEST(CorvantisApiHelpers::shownFileName(name), "shown");
    }

    // Two names that differ only by a control character, or by which one, never look the same.
    void shownFileNamesStayApart()
    {
        const QStringList names = {
            "photo.jpg",
            QString("photo") + QChar(0x200b) + ".jpg",
            QString("photo") + QChar(0x200c) + ".jpg",
            QString("photo") + QChar(0x202e) + ".jpg",
            "photo[U+200B].jpg",
            QString("photo") + QChar(0xfffd) + "[U+200B].jpg",
            QString("photo") + QChar(0xfffd) + ".jpg",
            QString("photo") + QChar(0xd800) + ".jpg",
            QString("photo") + QChar(0xdbff) + ".jpg",
        };
        // Each shown form holds only characters that are seen, and no two are the same text.
        QSet<QString> shown;
        for (const QString& name : names) {
            const QString form = CorvantisApiHelpers::shownFileName(name);
            QVERIFY2(!CorvantisApiHelpers::hasControlCharacter(form), qPrintable(name));
            QVERIFY2(std::none_of(form.begin(), form.end(), [](QChar c) { return c.isSurrogate(); }), qPrintable(name));
            shown.insert(form);
        }
        QCOMPARE(shown.size(), names.size());
        // A bounded form shows a short name whole.
        QCOMPARE(CorvantisApiHelpers::shownFileName(QString("ab") + QChar(0x202e), 11),
                 QString("ab") + QChar(0xfffd) + "[U+202E]");
        QCOMPARE(CorvantisApiHelpers::shownFileName(QString("ab") + QChar(0x202e), 10), QString("ab") + QChar(0x2026));
    }

    // The one test that readers with a check of their own (the update page, SonoBus inputs)
    // call: a surrogate pair is one character.
    void controlCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("control");
        QTest::newRow("letters, no-break space, an emoji")
            << QString::fromUtf8("\u00e9\u00a0a") + QString::fromUcs4(U"\U0001F600") << false;
        QTest::newRow("right-to-left letters") << QString::fromUtf8("\u05d0\u0627") << false;
        QTest::newRow("a lone surrogate half") << QString(QChar(0xd800)) + "x" << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("tab") << "a\tb" << true;
        QTest::newRow("DEL") << QString(QChar(0x7f)) << true;
        QTest::newRow("C1") << QString(QChar(0x96)) << true;
        QTest::newRow("line separator") << QString(QChar(0x2028)) << true;
        QTest::newRow("bidi override") << QString(QChar(0x202e)) << true;
        QTest::newRow("first strong isolate") << QString(QChar(0x2068)) << true;
        QTest::newRow("zero-width space") << QString(QChar(0x200b)) << true;
        QTest::newRow("right-to-left mark") << QString(QChar(0x200f)) << true;
        QTest::newRow("Arabic letter mark") << QString(QChar(0x061c)) << true;
        QTest::newRow("byte order mark") << QString(QChar(0xfeff)) << true;
        QTest::newRow("a tag character, two halves") << QString::fromUcs4(U"\U000E0041") << true;
    }

    void controlCharacters()
    {
        QFETCH(QString, text);
        QTEST(CorvantisApiHelpers::hasControlCharacter(text), "control");
    }

    // A service machine id in the log: enough to tell two apart, never the whole id.
    void loggedMachineIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("logged");
        QTest::newRow("none") << "" << "<none>";
        QTest::newRow("one digit") << "7" << "**";
        QTest::newRow("two digits") << "42" << "**";
        QTest::newRow("three digits") << "421" << "*21";
        QTest::newRow("a usual id") << "4815162342" << "********42";
        QTest::newRow("stars bounded") << QString(70000, '9') + "12" << QString(16, '*') + "12";
        QTest::newRow("a control character in the tail") << QString("123") + QChar(0x9b) << "**3";
    }

    void loggedMachineIds()
    {
        QFETCH(QString, id);
        QTEST(CorvantisApiHelpers::loggedMachineId(id), "logged");
    }

    // What goes into one log line of an outside text: its tags kept, on one line, a few
    // thousand characters at most.
    void loggedMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");

        const QString cut = QString(QChar(0x2026));
        const QString reply = "<root status_code=\"200\"><sessionUrl0>rtsp://127.0.0.1:48010</sessionUrl0></root>";
        QTest::newRow("one-line reply as it is") << reply << reply;
        QTest::newRow("lines of a reply folded")
            << "<?xml version=\"1.0\"?>\r\n<root>\n\t<a>1</a>\n</root>\n" << "<?xml version=\"1.0\"?> <root> <a>1</a> </root>";
        QTest::newRow("a forged log line") << "ok\nWarning: paired with evil" << "ok Warning: paired with evil";
        QTest::newRow("control characters") << QString("a") + QChar(0x1b) + "[31mb" << "a [31mb";
        QTest::newRow("long text cut") << QString(200000, 'y') << QString(4095, 'y') + cut;
        QTest::newRow("exactly the limit") << QString(4096, 'z') << QString(4096, 'z');
    }

    void loggedMessages()
    {
        QFETCH(QString, text);
        QTEST(CorvantisApiHelpers::loggedMessage(text), "logged");
    }

    void machineIds_data()
    {
        QTest::addColumn<QByteArray>("json"); // {"v": value}
        QTest::addColumn<QString>("id");

        QTest::newRow("text") << QByteArray(R"({"v":"42"})") << "42";
        QTest::newRow("text with blanks") << QByteArray(R"({"v":"  42 "})") << "42";
        QTest::newRow("number") << QByteArray(R"({"v":42})") << "42";
        QTest::newRow("fraction") << QByteArray(R"({"v":5.5})") << "";
        QTest::newRow("negative text") << QByteArray(R"({"v":"-3"})") << "";
        QTest::newRow("leading zero") << QByteArray(R"({"v":"012"})") << "";
        QTest::newRow("zero") << QByteArray(R"({"v":0})") << "";
        QTest::newRow("negative number") << QByteArray(R"({"v":-1})") << "";
        QTest::newRow("largest exact integer") << QByteArray(R"({"v":9007199254740991})") << "9007199254740991";
        QTest::newRow("beyond exact integers") << QByteArray(R"({"v":9007199254740993})") << "";
        QTest::newRow("256 digits") << QByteArray("{\"v\":\"" + QByteArray(256, '7') + "\"}") << QString(256, '7');
        QTest::newRow("257 digits") << QByteArray("{\"v\":\"" + QByteArray(257, '7') + "\"}") << "";
        QTest::newRow("inner blank") << QByteArray(R"({"v":"4 2"})") << "";
        QTest::newRow("bool") << QByteArray(R"({"v":true})") << "";
        QTest::newRow("object") << QByteArray(R"({"v":{"id":1}})") << "";
    }

    void machineIds()
    {
        QFETCH(QByteArray, json);
        QTEST(HardShutdownManager::machineId(QJsonDocument::fromJson(json).object().value("v")), "id");
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");

        QTest::newRow("IPv6 full against compressed") << "2001:0db8:0000:0000:0000:0000:0000:0001" << "2001:db8::1" << true;
        QTest::newRow("IPv6 letter case") << "2001:DB8::A" << "2001:db8::a" << true;
        QTest::newRow("IPv4") << "203.0.113.7" << "203.0.113.7" << true;
        QTest::newRow("other IPv4") << "203.0.113.7" << "203.0.113.8" << false;
        QTest::newRow("host name in any case") << "PC.Example.NET" << "pc.example.net" << true;
        QTest::newRow("other host name") << "pc1.example.net" << "pc2.example.net" << false;
        QTest::newRow("address against name") << "203.0.113.7" << "pc.example.net" << false;
        QTest::newRow("empty") << "" << "" << false;
    }

    void addresses()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QTEST(HardShutdownManager::sameAddress(a, b), "same");
    }

    void baseUrlCheck_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("acceptable");

        QTest::newRow("https") << "https://api.example.com" << true;
        QTest::newRow("https with port and path") << "https://127.0.0.1:8443/base/" << true;
        QTest::newRow("http") << "http://api.example.com" << false;
        QTest::newRow("user information") << "https://user:secret@api.example.com" << false;
        QTest::newRow("user only") << "https://user@api.example.com" << false;
        QTest::newRow("query") << "https://api.example.com/?next=1" << false;
        QTest::newRow("empty query") << "https://api.example.com/?" << false;
        QTest::newRow("fragment") << "https://api.example.com/#top" << false;
        QTest::newRow("no host") << "https:///rest_api" << false;
        QTest::newRow("relative") << "api.example.com" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other scheme") << "ftp://api.example.com" << false;
    }

    void baseUrlCheck()
    {
        QFETCH(QString, url);
        QTEST(ServiceEndpoint::isAcceptableBaseUrl(QUrl(url, QUrl::TolerantMode)), "acceptable");
    }

    void defaultBaseUrlComesFromTheSettingWhenAcceptable()
    {
        PortableSettingsFixture store;
        QVERIFY(store.isValid());
        QCOMPARE(ServiceEndpoint::defaultBaseUrl(), QUrl(QString::fromLatin1(ServiceEndpoint::kBuiltInBaseUrl)));
        QVERIFY(ServiceEndpoint::isAcceptableBaseUrl(ServiceEndpoint::defaultBaseUrl()));

        QSettings().setValue(ServiceEndpoint::baseUrlKey(), "https://127.0.0.1:9443");
        QCOMPARE(ServiceEndpoint::defaultBaseUrl(), QUrl("https://127.0.0.1:9443"));
        for (const char* refused : { "http://127.0.0.1:9443", "https://u:p@127.0.0.1", "https://127.0.0.1/?a=b", "not a url" }) {
            QSettings().setValue(ServiceEndpoint::baseUrlKey(), refused);
            QCOMPARE(ServiceEndpoint::defaultBaseUrl(), QUrl(QString::fromLatin1(ServiceEndpoint::kBuiltInBaseUrl)));
        }
    }

    void endpointReplacesThePath()
    {
        QCOMPARE(ServiceEndpoint::endpointUrl(QUrl("https://h.example:444/some/base/"), "/rest_api/login"),
                 QUrl("https://h.example:444/rest_api/login"));
    }

    void fieldEncoding()
    {
        QCOMPARE(ServiceEndpoint::encodeFields({ { "username", "a+b@c.d" }, { "password", "a&b=c+d %" }, { "x", "ü~-._" } }),
                 QByteArray("username=a%2Bb%40c.d&password=a%26b%3Dc%2Bd%20%25&x=%C3%BC~-._"));
        QCOMPARE(ServiceEndpoint::encodeFields({}), QByteArray());
    }
};

QTEST_MAIN(TestServiceParsers)
#include "tst_serviceparsers.moc"
