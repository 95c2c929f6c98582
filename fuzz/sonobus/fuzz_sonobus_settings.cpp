// A SonoBus settings file as another program (or a damaged disk) may have left it: reading and
// editing it must not crash, an edited file must say what the edit promises, and it must read
// back and take the same edit again.
#include "../fuzz_check.h"
#include "sonobus/sonobussettingsfile.h"

#include <QDomDocument>

#include <cstdio>
#include <cstdlib>

namespace {

QDomElement stateOf(const QDomDocument& document)
{
    const QDomElement root = document.documentElement();
    for (QDomElement value = root.firstChildElement(QStringLiteral("VALUE")); !value.isNull();
         value = value.nextSiblingElement(QStringLiteral("VALUE"))) {
        if (value.attribute(QStringLiteral("name")) == QLatin1String("filterStateXML")) {
            return value.firstChildElement();
        }
    }
    return QDomElement();
}

// The edit's promise: reconnecting and unmuted, this connection first among the recent ones and
// no other session group's entry (with its password) left.
void checkEdited(const QDomDocument& document, const SonobusConnectionInfo& info)
{
    const QDomElement state = stateOf(document);
    require(!state.isNull(), "an edited file without its state");
    for (const char* id : { "reconnectlast", "mastinmute", "mastrecvmute", "mastsendmute" }) {
        QDomElement param = state.firstChildElement(QStringLiteral("PARAM"));
        while (!param.isNull() && param.attribute(QStringLiteral("id")) != QLatin1String(id)) {
            param = param.nextSiblingElement(QStringLiteral("PARAM"));
        }
        require(!param.isNull(), "an edited file without one of its switches");
        require(param.attribute(QStringLiteral("value")) ==
                    (qstrcmp(id, "reconnectlast") == 0 ? QLatin1String("1.0") : QLatin1String("0.0")),
                "a switch left as it was");
    }
    const QDomElement recent = state.firstChildElement(QStringLiteral("RecentConnections"));
    QDomElement entry = recent.firstChildElement(QStringLiteral("ServerConnectionInfo"));
    require(entry.attribute(QStringLiteral("groupName")) == info.groupName, "this connection is not the first");
    for (entry = entry.nextSiblingElement(QStringLiteral("ServerConnectionInfo")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("ServerConnectionInfo"))) {
        require(!isSessionGroupName(entry.attribute(QStringLiteral("groupName"))), "an earlier session group kept");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQt();
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    QDomDocument document;
    if (!document.setContent(content)) {
        return 0;
    }
    SonobusConnectionInfo info;
    info.userName = QStringLiteral("player");
    info.groupName = QStringLiteral("kvt-0123456789ab");
    info.groupPassword = QStringLiteral("secret");
    info.serverHost = QStringLiteral("aoo.sonobus.net");
    info.serverPort = 10998;
    const QString edited = editSonobusSettings(document, info, true);
    if (edited.isEmpty()) {
        return 0;
    }
    checkEdited(document, info);
    QDomDocument again;
    require(again.setContent(edited), "an edited file that does not read back");
    require(again.toString(2) == edited, "an edited file that reads back as another");
    require(!editSonobusSettings(again, info, true).isEmpty(), "an edited file that cannot be edited again");
    checkEdited(again, info);
    return 0;
}
