// A SonoBus settings file as another program (or a damaged disk) may have left it: reading and
// editing it must not crash, and an edited file must read back and take the same edit again.
#include "sonobus/sonobussettingsfile.h"

#include <QDomDocument>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "%s\n", what);
        abort();
    }
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool s_Quiet = (qInstallMessageHandler(quiet), true);
    (void)s_Quiet;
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
    if (!editSonobusSettings(document, info, true)) {
        return 0;
    }
    const QByteArray edited = document.toByteArray(2);
    QDomDocument again;
    require(again.setContent(edited), "an edited file that does not read back");
    require(editSonobusSettings(again, info, true), "an edited file that cannot be edited again");
    require(again.toByteArray(2) == edited, "a second edit that changed the file again");
    return 0;
}
