#pragma once

#include "transferdisk.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One download transaction: one file or folder entry that the host sends into a destination
// folder, crash-safe on the client's disk. It stages and checkpoints the bytes, verifies them
// and publishes the verified file without ever overwriting or deleting what it did not create.
// Every failure is a std::runtime_error with a complete sentence for the job's message;
// texts ending in "preserve recovery state" mean the state on disk was left untouched.
//
// The object holds the recovery journal's lock (and a legacy destination's lock) from
// construction to destruction, so one journal serves one transaction at a time across
// processes. It is used by one thread at a time.
//
// The transfer worker's call order: construct; complete() (true: finished before this start);
// cancel() when the job is being canceled; makeDirectory() for a folder entry; skipped();
// validateDownload(); bind() with the host snapshot; append() at offset() for each piece;
// finish() once offset() reaches the size. History clearing constructs with existingOnly and
// calls forget() or forgetHistoryState().
class FileDownloadStorage
{
public:
    static constexpr qint64 maximumBytes = 9007199254740991; // 2^53 - 1

    // id: download id (UUID text); root: the destination folder; relative: the entry's path
    // below it ('/' between names; below the reserved folder for a group entry); policy:
    // "keep-both", "skip" or "replace"; group, groupName: the folder download's id and folder
    // name, empty otherwise; directory: the entry is a folder; recoveryRoot: the journal folder
    // (empty: the application data's "transfers/download-recovery"); regrant: the destination
    // may be a re-granted document-portal folder; existingOnly: open what exists, create
    // nothing. With existingOnly, a download of which nothing is stored opens as an empty
    // transaction that forget() and forgetHistoryState() treat as nothing to clear.
    FileDownloadStorage(const QString& id, const QString& root, const QString& relative,
                        const QString& policy, const QString& group, const QString& groupName,
                        bool directory, const QString& recoveryRoot, bool regrant,
                        bool existingOnly);
    ~FileDownloadStorage();
    FileDownloadStorage(const FileDownloadStorage&) = delete;
    FileDownloadStorage& operator=(const FileDownloadStorage&) = delete;

    // Splits a host-supplied relative path into portable names; throws "Invalid relative
    // download path", "Download path is too deep" or "Unsafe download filename".
    static QStringList parts(const QString& path);
    // parts, for a path a host offers for a new download: a name with a bidi embedding,
    // override or isolate is refused as well ("Unsafe download filename"), for on the user's
    // disk it turns round wherever it is shown. Saved downloads keep the names parts accepts.
    static QStringList offeredParts(const QString& path);

    // The policy is "skip" and the destination name was taken when the download was created.
    bool skipped() const;

    // Path of the receiving folder, plus "/" and the entry's name when it has one.
    QString target() const;

    // Bytes committed to the part file.
    qint64 offset() const;

    // Refuses a replacement of an existing file where atomic exchange is unavailable.
    void validateDownload() const;

    // Fixes the host snapshot (size, lowercase hex SHA-256); a different one than bound before
    // throws "Download snapshot changed".
    void bind(qint64 size, const QByteArray& sha256);

    // Writes one verified piece at the committed offset; the record follows the durable bytes.
    void append(qint64 at, const QByteArray& bytes);

    // True when the download is done (already, or after finishing an interrupted publication
    // or replacement); false while receiving or canceled.
    bool complete();

    // Verifies the received bytes and publishes them under the final name.
    void finish();

    // Completes a folder entry.
    void makeDirectory();

    // Abandons a download that is not yet published (a finished publication completes instead).
    void cancel();

    // Removes all state of the download; the published file stays.
    void forget();

    // Prunes the state of an old download; false (nothing changed) while it still protects
    // previous bytes or is mid-publication.
    bool forgetHistoryState();

private:
    using Directory = transfer_disk::Directory;
    using File = transfer_disk::File;

    // Recovery store (downloadrecovery.cpp).
    static bool validId(const QString& text);
    static bool validHash(const QByteArray& text);
    static bool validHash(const QJsonValue& value);
    static bool validSize(const QJsonValue& value);
    static bool validStamp(const QJsonValue& value);
    static bool validName(const QString& name); // exactly one name that parts() accepts
    static QByteArray compact(const QJsonObject& object);
    static bool sameStamp(const QJsonValue& a, const QJsonValue& b);
    static QString newUuid();
    static QJsonObject readObject(Directory& directory, const QString& name);
    static std::unique_ptr<File> lock(Directory& directory, const QString& busy,
                                      const QString& unsupported, bool create);
    static void privateDirectory(Directory& directory);
    static QJsonValue stamp(Directory& directory, const QString& name);
    // ownRecord: in a folder other installations share, the one ".record-" leftover that is ours.
    static void prepareFresh(Directory& directory, const QStringList& allowed,
                             const QString& refusal, const QString& ownRecord = QString());
    static void removeProbeLeftovers(Directory& directory);
    QString ownRecordName() const;
    QJsonObject load(const QString& name);
    void save(const QString& name, const QJsonObject& object);
    void openJournal(const QString& recoveryRoot);
    void openDestinationState(bool recovering);
    bool nothingStored(Directory& root, const QString& journalPath);

    // Transaction (downloadtransaction.cpp).
    void checkName(const QString& name) const;
    void checkRecord(const QString& parentIdentity);
    void createRecord(const QString& parentIdentity);
    void verifyPaths();
    void prepareIncoming();
    QString verifiedIncoming();
    void revalidateGrant();
    void requireStored() const;
    bool linkMode() const;
    QString variant(const QString& requested, int index) const;
    QString stagingName(const char* suffix) const;
    QString state() const;
    void setState(const char* state);
    std::unique_ptr<File> openPart(bool createIfMissing);
    std::unique_ptr<QCryptographicHash> prefixHash(File& part, qint64 length);

    // Publication (downloadpublication.cpp).
    void replace();
    void completed();

    // Folder reservations (downloadreservation.cpp).
    void reserveGroup(const QString& group, const QString& groupName);
    QString directoryToken(Directory& directory);
    static QString readToken(Directory& directory);
    void adoptGroupFolder(QJsonObject& record, const QString& selected, const QString& recordName,
                          Directory& folder);
    void createGroupFolder(QJsonObject& record, const QString& recordName, const QString& group,
                           const QString& groupName, bool makeStage);

    // Cancelling and forgetting (downloadcancel.cpp).
    void removeStaging(std::initializer_list<const char*> suffixes);

    QString m_id;
    QString m_policy;
    QString m_name;
    QString m_part;
    QString m_record;
    QString m_owner;
    QString m_scope;
    bool m_directory = false;
    bool m_legacy = false;
    bool m_regrant = false;
    bool m_linkPublication = false;
    bool m_existingOnly = false;
    bool m_absent = false; // existingOnly found nothing stored for this download
    transfer_disk::PublicationCapabilities m_capabilities;
    QJsonObject m_meta;
    std::vector<std::unique_ptr<Directory>> m_chain;
    std::unique_ptr<Directory> m_state;
    std::unique_ptr<Directory> m_journal;
    std::unique_ptr<Directory> m_shared;
    std::unique_ptr<File> m_lock;
    std::unique_ptr<File> m_legacyLock;
    std::unique_ptr<QCryptographicHash> m_prefix;
    Directory* m_parent = nullptr;
    Directory* m_records = nullptr;
};
