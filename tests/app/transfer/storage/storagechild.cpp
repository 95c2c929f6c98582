// The download storage tests' child process. Each command prints one line, the outcome or
// the storage's error text, and ends with 0 when the storage did not throw, else 1.
//   open <root> <recovery> <id>          opens a keep-both download of "x.bin"
//   run <scenario> <workdir>             runs a crash scenario's interruptible part
#include "storagetestsupport.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <functional>

using namespace storagetest;

namespace {

int report(const std::function<QString()>& call)
{
    QString outcome;
    int code = 0;
    try {
        outcome = call();
    } catch (const std::exception& e) {
        outcome = QString::fromStdString(e.what());
        code = 1;
    }
    std::printf("%s\n", outcome.toUtf8().constData());
    std::fflush(stdout);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == QLatin1String("open") && args.size() == 4) {
        return report([&] {
            Download d;
            d.id = args[3];
            d.relative = QStringLiteral("x.bin");
            open(args[1], args[2], d);
            return QStringLiteral("opened");
        });
    }
    if (command == QLatin1String("run") && args.size() == 3) {
        return report([&] {
            Workspace w;
            w.dir = args[2];
            scenario(args[1]).run(w);
            return QStringLiteral("done");
        });
    }
    std::fprintf(stderr, "usage: storagechild open|run ...\n");
    return 2;
}
