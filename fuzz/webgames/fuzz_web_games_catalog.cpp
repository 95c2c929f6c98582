// A catalogue from a hostile or broken service: every entry's page and art must be a web
// address with a host (never a local file or a script), whatever the catalogue says.
#include "../fuzz_check.h"
#include "gui/webgamescatalog.h"
#include "service/corvantisapihelpers.h"

#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

void checkWebAddress(const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    const QUrl url(text);
    require(url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")),
            "an entry address that is not a web address");
    require(!url.host().isEmpty(), "an entry address without a host");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    QVariantList games { QStringLiteral("left over") };
    if (!WebGamesCatalog::parseManifest(body, &games)) {
        require(games.size() == 1, "a refused catalogue that changed the list");
        return 0;
    }
    for (const QVariant& game : games) {
        require(game.metaType().id() == QMetaType::QVariantMap, "an entry that is no object");
        const QVariantMap entry = game.toMap();
        // Shown on the cards, in the GPU warning and over the running game.
        const QVariant name = entry.value(QStringLiteral("name"));
        if (name.typeId() == QMetaType::QString) {
            require(name.toString().size() <= CorvantisApiHelpers::kMaxKeptTextChars, "a game name over its limit");
        }
        checkWebAddress(WebGamesCatalog::sanitizedGameUrl(entry));
        checkWebAddress(WebGamesCatalog::gameArtUrl(entry));
        WebGamesCatalog::needsGpuWarning(entry);
    }
    return 0;
}
