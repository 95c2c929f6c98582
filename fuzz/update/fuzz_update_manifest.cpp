// An update manifest from a hostile or broken download server: the first byte picks the running
// version and kernel, the rest is the manifest. What it offers is shown to the user and opened
// in the browser, so it must be a newer release for this system on an allowed host.
#include "../fuzz_check.h"
#include "backend/autoupdatechecker.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

const QString kPlatform = QStringLiteral("ubuntu");
const QString kArch = QStringLiteral("x86_64");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietQt();
    if (size < 1 || qint64(size - 1) > AutoUpdateChecker::kMaxManifestBytes) {
        return 0;
    }
    static const QList<int> versions[] = { { 1, 0, 0 }, { 0, 9 }, { 2, 3, 4, 5 }, { 2147483647, 0 } };
    static const QList<int> kernels[] = { {}, { 6, 1, 0 }, { 4 }, { 6, 8, 0, 45 } };
    const QList<int>& current = versions[data[0] & 3];
    const QList<int>& kernel = kernels[(data[0] >> 2) & 3];
    int kernelReads = 0;
    const QByteArray manifest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const AutoUpdateChecker::Update update =
        AutoUpdateChecker::selectUpdate(manifest, current, kPlatform, kArch, [&] {
            kernelReads++;
            return kernel;
        });
    require(kernelReads <= 1, "the kernel version read more than once");
    require(update.version.isEmpty() == update.url.isEmpty(), "a release without its page, or the reverse");
    if (update.version.isEmpty()) {
        return 0;
    }
    QList<int> quad;
    require(AutoUpdateChecker::parseStringToVersionQuad(update.version, quad), "an offered version that does not read");
    require(AutoUpdateChecker::compareVersion(current, quad) < 0, "an offered version that is not newer");
    const QUrl url(update.url);
    require(url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty() &&
                url.port(443) == 443 && AutoUpdateChecker::allowedDownloadHosts().contains(url.host()),
            "an offered page off the allowed hosts");
    for (const char32_t c : update.url.toUcs4()) {
        require(QChar::category(c) != QChar::Other_Control && QChar::category(c) != QChar::Other_Format,
                "an offered page with a control or format character");
    }
    // The same manifest against the offered version has nothing newer from the same entries.
    const AutoUpdateChecker::Update again =
        AutoUpdateChecker::selectUpdate(manifest, quad, kPlatform, kArch, [&] { return kernel; });
    require(again.version.isEmpty(), "a newer release than the newest");
    return 0;
}
