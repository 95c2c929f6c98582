// A transfer store folder as a crash, a damaged disk or another program may have left it: job
// records, folder plans and the cleared-history log, read by the recovery that runs when the
// queue is made. No recovery may crash; the jobs it restores must be whole, none twice, none the
// history cleared and none still running, and a second start over the folder it left must find
// the same queue.
//
// Input: records, each preceded by its 16-bit length: a kind byte, then the file's content.
//   kind 0: a job record, named after its own "id" when that can be a file name
//   kind 1: a job record under a name of its own (so names and ids can differ)
//   kind 2: a folder plan, named after its first job's "group_id" when that can be a file name
//   kind 3: the cleared-history log
#include "../fuzz_check.h"
#include "../fuzz_input.h"
#include "transfer/filetransfermanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdlib>

namespace {

QTemporaryDir* s_Home;

// A name a store file may carry: one path component of modest length.
bool fileNamePart(const QString& text)
{
    return !text.isEmpty() && text.size() <= 200 && !text.contains(QLatin1Char('/')) && !text.contains(QChar(0)) &&
           text != QLatin1String(".") && text != QLatin1String("..");
}

QString indexedUuid(int index)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(index, 12, 10, QLatin1Char('0'));
}

QString fileNameFor(uint8_t kind, const QByteArray& content, int index)
{
    const QJsonObject object = QJsonDocument::fromJson(content).object();
    switch (kind % 4) {
    case 0: {
        const QString id = object.value(QStringLiteral("id")).toString();
        return (fileNamePart(id) ? id : indexedUuid(index)) + QStringLiteral(".json");
    }
    case 1:
        return indexedUuid(index) + QStringLiteral(".json");
    case 2: {
        const QString group =
            object.value(QStringLiteral("jobs")).toArray().first().toObject().value(QStringLiteral("group_id")).toString();
        return QStringLiteral("group-") + (fileNamePart(group) ? group : QString::number(index)) + QStringLiteral(".plan");
    }
    default:
        return QStringLiteral("cleared.jobs");
    }
}

struct Queue
{
    QString error;
    QStringList ids;
    QStringList states;
};

Queue load(const QString& folder)
{
    FileTransferManager manager([](const QString&) { return QVariantMap(); }, nullptr, folder);
    // The clean-up of cleared records runs from the event loop right after.
    QCoreApplication::processEvents();
    Queue queue;
    queue.error = manager.storageError();
    for (const FileTransferJob& job : manager.jobs()) {
        queue.ids << job.id;
        queue.states << job.state;
    }
    return queue;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The queue reads its preferences: they must land in a home of this run's own.
    s_Home = new QTemporaryDir();
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
        setenv(name, QFile::encodeName(s_Home->path()).constData(), 1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (s_Home == nullptr) {
        LLVMFuzzerInitialize(nullptr, nullptr);
    }
    fuzzApplication("fuzz_transfer_store");

    QTemporaryDir store(s_Home->path() + QStringLiteral("/store-XXXXXX"));
    require(store.isValid(), "no store folder");
    QDir folder(store.path());
    QSet<QString> cleared;
    const uint8_t* record;
    size_t length;
    int index = 0;
    while (fuzzNextRecord(&data, &size, &record, &length)) {
        if (length < 1) {
            continue;
        }
        const QByteArray content(reinterpret_cast<const char*>(record + 1), qsizetype(length - 1));
        const QString fileName = fileNameFor(record[0], content, index++);
        QFile file(folder.filePath(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            return 0;
        }
        if (fileName == QLatin1String("cleared.jobs")) {
            cleared.clear();
            for (const QJsonValue& value :
                 QJsonDocument::fromJson(content).object().value(QStringLiteral("records")).toArray()) {
                cleared.insert(value.toObject().value(QStringLiteral("id")).toString());
            }
        }
    }

    const Queue first = load(store.path());
    require(first.ids.size() <= FileTransferManager::k_MaxJobs, "a queue over its limit");
    QSet<QString> seen;
    for (qsizetype i = 0; i < first.ids.size(); i++) {
        const QString& id = first.ids[i];
        require(!QUuid::fromString(id).isNull(), "a restored job without an id");
        require(!seen.contains(id), "a job restored twice");
        seen.insert(id);
        require(!cleared.contains(id), "a job whose history was cleared");
        require(!transfer_job::isPending(first.states[i]), "a restored job that still counts as running");
    }
    if (!first.error.isEmpty()) {
        return 0;
    }
    // What the recovery left is a store the next start reads the same way.
    const Queue second = load(store.path());
    require(second.error.isEmpty(), "a recovered store that the next start refuses");
    require(second.ids == first.ids && second.states == first.states, "a recovered store that reads differently");
    return 0;
}
