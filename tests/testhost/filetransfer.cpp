/*
 * Serves file uploads and downloads over HTTP for the tests. handle() splits the path into an
 * endpoint and a session id, route() picks the method, and applyFaults() then alters the finished
 * answer. An upload runs through plan, create, chunks and complete; its state is a JSON record
 * beside a ".part" file in a folder within the upload folder, so each request loads it from disk.
 * A download runs through a listing, a snapshot held in memory, reads of pieces and a release. The
 * settings are read from the configuration on each request, so a change counts from the next one.
 */
#include "filetransfer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace {

constexpr int k_OversizedBytes = 2 * 1024 * 1024;
// Lies within the upload folder, so that complete() can move a finished part by a rename inside
// one directory tree.
const char k_SessionDir[] = ".host-sessions";

HttpResponse json(int status, const QJsonObject& object)
{
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json";
    response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return response;
}

HttpResponse error(int status, const QString& text)
{
    return json(status, { { "status", false }, { "error", text } });
}

// Gives the SHA-256 of the bytes as 64 lowercase hex digits, not the bytes themselves. The
// checksums sent by the client are compared with it as text, so they must be lowercase too.
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString fileDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly)) {
        // Reads through the device in blocks, so a large part file is not held in memory. If the
        // file did not open, the result is the digest of empty input.
        hash.addData(&file);
    }
    return QString::fromLatin1(hash.result().toHex());
}

// The 32 hex digits serve as a file name and as a path segment without escaping, and cannot equal
// an endpoint name such as "plan".
QString newSessionId()
{
    QByteArray bytes(16, 0);
    for (char& b : bytes) {
        b = char(QRandomGenerator::global()->bounded(256));
    }
    return QString::fromLatin1(bytes.toHex());
}

// Returns the first header of that name in any letter case, or an empty array when there is none.
QByteArray header(const HttpRequest& request, const QByteArray& name)
{
    for (const auto& h : request.headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            return h.second;
        }
    }
    return {};
}

// A missing key and an empty value both give an empty string, which toInt() and toLongLong() in
// the callers turn into 0.
QString queryValue(const HttpRequest& request, const QString& key)
{
    return QUrlQuery(QString::fromLatin1(request.rawQuery)).queryItemValue(key, QUrl::FullyDecoded);
}

// "name.ext" -> "name (n).ext".
QString copyName(const QString& name, int n)
{
    // Only the last dot counts: "a.tar.gz" becomes "a.tar (1).gz". A name without a dot, or with
    // its only dot in front, gets the number at its end, as in ".profile (1)".
    const int dot = name.lastIndexOf('.');
    if (dot <= 0) {
        return QString("%1 (%2)").arg(name).arg(n);
    }
    return QString("%1 (%2)%3").arg(name.left(dot)).arg(n).arg(name.mid(dot));
}

QString freeName(const QDir& dir, const QString& name)
{
    QString candidate = name;
    for (int n = 1; QFileInfo::exists(dir.filePath(candidate)); n++) {
        // Built from the original name each time, which gives "a (2).txt" and not "a (1) (1).txt".
        candidate = copyName(name, n);
    }
    return candidate;
}

// The generic fault switches applied to a finished JSON answer.
void applyFaults(HttpResponse& response, const QJsonObject& fault)
{
    // The order of these steps matters, since later ones overwrite earlier ones. A key in both
    // "set" and "remove" ends up removed.
    if (fault.contains("set") || fault.contains("remove")) {
        QJsonObject object = QJsonDocument::fromJson(response.body).object();
        const QJsonObject set = fault.value("set").toObject();
        for (auto it = set.begin(); it != set.end(); ++it) {
            object[it.key()] = it.value();
        }
        for (const QJsonValue& key : fault.value("remove").toArray()) {
            object.remove(key.toString());
        }
        response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    }
    if (fault.contains("oversizedBody")) {
        const int bytes = fault.value("oversizedBody").isBool() ? k_OversizedBytes : fault.value("oversizedBody").toInt();
        QJsonObject padded = QJsonDocument::fromJson(response.body).object();
        padded["padding"] = QString();
        // Measured with the empty member already in place, so the body reaches the wanted size
        // exactly: with 213 bytes bare and 1000 wanted, 787 x's are added, none of which needs
        // escaping. A body that is already larger is not cut.
        const int bare = int(QJsonDocument(padded).toJson(QJsonDocument::Compact).size());
        padded["padding"] = QString(qMax(0, bytes - bare), QChar('x'));
        response.body = QJsonDocument(padded).toJson(QJsonDocument::Compact);
    }
    if (fault.contains("xmlStatus")) {
        const QJsonObject xml = fault.value("xmlStatus").toObject();
        response.contentType = "application/xml";
        // The code goes through a variant so that the configuration may give it as a number or as
        // text. The HTTP status is left as it was; "httpStatus" sets that.
        response.body = QString("<?xml version=\"1.0\" encoding=\"utf-8\"?><root status_code=\"%1\" status_message=\"%2\"/>")
                            .arg(xml.value("code").toVariant().toString(), xml.value("message").toString())
                            .toUtf8();
    }
    if (fault.contains("httpStatus")) {
        response.status = fault.value("httpStatus").toInt();
        applyReasonFault(fault, response);
        // Text under "error" takes effect here only together with "httpStatus", and replaces a
        // body made by the steps above.
        if (fault.contains("error")) {
            response.body = QJsonDocument(QJsonObject { { "status", false }, { "error", fault.value("error") } })
                                .toJson(QJsonDocument::Compact);
        }
    }
    // Last of the body switches, so it wins over all of them and may hold text that is not JSON.
    if (fault.contains("rawBody")) {
        response.body = fault.value("rawBody").toString().toUtf8();
    }
    response.delayMs = fault.value("delayMs").toInt();
    response.closeWithoutReply = fault.value("close").toBool();
}

} // namespace

FileTransfer::FileTransfer(HostConfig& config, RequestLog& log) : m_Config(config), m_Log(log) {}

QJsonObject FileTransfer::defaults()
{
    // An empty "directory" leads to a temporary folder in uploadFolder(), and an empty
    // "browseRoot" makes listing() refuse. "maxBytes" is written as a double because the number
    // does not fit an int.
    return {
        { "api", true },
        { "enabled", true },
        { "maxBytes", 1099511627776.0 },
        { "protocol", 2 },
        { "durable", true },
        { "folderUploads", true },
        { "chunkBytes", 1048576 },
        { "conflictPolicies", QJsonArray { "keep-both", "skip", "replace" } },
        { "directory", "" },
        { "browseRoot", "" },
        { "pageSize", 100 },
        { "faults", QJsonObject() },
    };
}

QString FileTransfer::uploadFolder(const QJsonObject& settings) const
{
    const QString configured = settings.value("directory").toString();
    if (!configured.isEmpty()) {
        QDir().mkpath(configured);
        return configured;
    }
    auto* self = const_cast<FileTransfer*>(this);
    // The temporary folder is made on first need and then kept, so that later requests find the
    // sessions and files of earlier ones. The const_cast is there because const methods such as
    // sessionFolder() come through here.
    if (!self->m_DefaultFolder) {
        self->m_DefaultFolder = std::make_unique<QTemporaryDir>();
    }
    return m_DefaultFolder->path();
}

QString FileTransfer::sessionFolder() const
{
    // Follows the configured directory of the moment: after a change of "directory", sessions
    // begun in the old folder are no longer found.
    const QString folder = uploadFolder(m_Config.json().value("fileTransfer").toObject()) + "/" + k_SessionDir;
    QDir().mkpath(folder);
    return folder;
}

QJsonObject FileTransfer::loadSession(const QString& id) const
{
    QFile file(sessionFolder() + "/" + id + ".json");
    // An empty object stands for no session, whether the id is empty, the file is missing or its
    // content does not parse. Callers test with isEmpty().
    if (id.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Opens the records one after another until one matches, which makes create() repeatable and
// serves "lookup". The chopped five characters are ".json".
QJsonObject FileTransfer::findByRequest(const QString& requestId) const
{
    const QDir dir(sessionFolder());
    for (const QString& name : dir.entryList({ "*.json" }, QDir::Files)) {
        const QJsonObject session = loadSession(name.chopped(5));
        if (session.value("request_id").toString() == requestId) {
            return session;
        }
    }
    return {};
}

void FileTransfer::storeSession(const QJsonObject& session) const
{
    // Replaces the whole record, so callers must pass the complete session, not just the members
    // they changed.
    QFile file(sessionFolder() + "/" + session.value("id").toString() + ".json");
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QJsonDocument(session).toJson(QJsonDocument::Compact));
    }
}

QString FileTransfer::destinationOf(const QJsonObject& session) const
{
    // A file of a folder upload lies under the group's name: "Photos" with "a/b.jpg" gives
    // "Photos/a/b.jpg", and an empty relative path gives the group's folder itself. A single file
    // uses its plain name.
    if (!session.value("group_id").toString().isEmpty()) {
        const QString relative = session.value("relative_path").toString();
        return session.value("group_name").toString() + (relative.isEmpty() ? QString() : "/" + relative);
    }
    return session.value("name").toString();
}

QJsonObject FileTransfer::sessionReply(const QJsonObject& s) const
{
    // The folder and the chunk size come from the present settings, the other values from the
    // session's record.
    const QJsonObject settings = m_Config.json().value("fileTransfer").toObject();
    QJsonObject reply { { "status", true },
                        { "protocol", 2 },
                        { "id", s.value("id") },
                        { "state", s.value("state") },
                        { "sha256", s.value("sha256") },
                        { "bytes", s.value("bytes") },
                        { "name", s.value("name") },
                        { "dir", uploadFolder(settings) },
                        { "offset", s.value("offset") },
                        { "chunk_bytes", settings.value("chunkBytes") } };
    // The final name is known only once complete() has chosen it, so it is not sent in other
    // states.
    if (s.value("state").toString() == "complete") {
        reply["saved_as"] = s.value("saved_as");
    }
    if (!s.value("group_id").toString().isEmpty()) {
        reply["kind"] = s.value("kind");
        reply["relative_path"] = s.value("relative_path");
    }
    return reply;
}

HttpResponse FileTransfer::handle(const HttpRequest& request)
{
    // Chunks and whole files are recorded by size only.
    m_Log.record(request);
    const QJsonObject settings = m_Config.json().value("fileTransfer").toObject();
    // With "api" off, the host answers as if it had no such endpoints. The fault switches are not
    // applied to this answer, but the request is already in the record.
    if (!settings.value("api").toBool(true)) {
        HttpResponse missing;
        missing.status = 404;
        missing.body = "Not Found";
        missing.contentType = "text/plain";
        return missing;
    }
    QString rest = request.path.mid(int(qstrlen(k_Prefix)));
    QString endpoint;
    QString session;
    if (rest == "capabilities" || rest == "upload") {
        endpoint = rest;
    }
    else if (rest.startsWith("v2/")) {
        // After "v2/", a single part is a named endpoint or else a session id that asks for its
        // status, and two parts are the id and the action: "v2/<id>/chunk" gives the endpoint
        // "chunk". Other shapes leave the endpoint empty and end in a 404 in route().
        const QStringList parts = rest.mid(3).split('/');
        static const QStringList named = { "plan", "create", "lookup", "browse", "manifest", "download" };
        if (parts.size() == 1 && named.contains(parts[0])) {
            endpoint = parts[0];
        }
        else if (parts.size() == 1) {
            endpoint = "status";
            session = parts[0];
        }
        else if (parts.size() == 2) {
            endpoint = parts[1];
            session = parts[0];
        }
    }
    // Switches are filed under the endpoint's name, so {"chunk": {"delayMs": 200}} slows chunks
    // and nothing else. route() gets them too, for faults that must act inside a method.
    const QJsonObject fault = settings.value("faults").toObject().value(endpoint).toObject();
    HttpResponse response = route(request, endpoint, session, settings, fault);
    applyFaults(response, fault);
    return response;
}

HttpResponse FileTransfer::route(const HttpRequest& request, const QString& endpoint, const QString& id,
                                 const QJsonObject& settings, const QJsonObject& fault)
{
    // Methods other than GET all count as a POST here.
    const bool get = request.method == "GET";
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (endpoint == "capabilities" && get) {
        return capabilities(settings);
    }
    if (endpoint == "upload" && !get) {
        return olderUpload(request, settings, fault);
    }
    // The two endpoints above answer for any protocol setting. The rest exist only for protocol 2,
    // so another number or a value that is not a number makes this an older host.
    if (!settings.value("protocol").isDouble() || settings.value("protocol").toInt() != 2) {
        return error(404, "Unknown endpoint.");
    }
    if (endpoint == "plan" && !get) {
        return plan(body, settings);
    }
    if (endpoint == "create" && !get) {
        return create(request, body, settings);
    }
    if (endpoint == "lookup" && get) {
        const QJsonObject session = findByRequest(queryValue(request, "request_id"));
        return session.isEmpty() ? error(404, "No such transfer.") : json(200, sessionReply(session));
    }
    if (endpoint == "browse" || endpoint == "manifest") {
        return listing(request, endpoint == "manifest", settings);
    }
    if (endpoint == "download" && !get) {
        return download(body, settings);
    }
    // "read" and "release" take the id of a snapshot in memory, not of a stored upload, so they
    // must come before the session is loaded below.
    if (endpoint == "read" && get) {
        return read(request, id, fault);
    }
    if (endpoint == "release" && !get) {
        return release(id);
    }
    // From here on an upload session is required. A known endpoint called with the wrong method
    // and no id also arrives here, and gets the 404 for a missing transfer.
    const QJsonObject session = loadSession(id);
    if (session.isEmpty()) {
        return error(404, "No such transfer.");
    }
    if (endpoint == "status" && get) {
        return json(200, sessionReply(session));
    }
    if (endpoint == "chunk" && !get) {
        return chunk(request, session, fault);
    }
    if (endpoint == "complete" && !get) {
        return complete(session);
    }
    if (endpoint == "cancel" && !get) {
        return cancel(session);
    }
    return error(404, "Unknown endpoint.");
}

HttpResponse FileTransfer::capabilities(const QJsonObject& s)
{
    // The 404 stands only in the XML text; the response's own status is not set here.
    if (s.value("xml404").toBool()) {
        HttpResponse response;
        response.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><root status_code=\"404\" status_message=\"Not found\"/>";
        return response;
    }
    QJsonObject reply { { "protocol", 1 },
                        { "enabled", s.value("enabled") },
                        { "max_bytes", s.value("maxBytes") },
                        { "directory", uploadFolder(s) },
                        { "conflict_policies", s.value("conflictPolicies") },
                        { "durable_sessions", s.value("durable") },
                        { "folder_uploads", s.value("folderUploads") },
                        { "chunk_bytes", s.value("chunkBytes") } };
    // "protocol" stays 1 in the reply, and the newer protocol is announced in this extra member,
    // which is left out when the setting is not a number.
    if (s.value("protocol").isDouble()) {
        reply["resumable_protocol"] = s.value("protocol");
    }
    return json(200, reply);
}

// Takes a whole file in one request body, without a session. A refusal by the "reject" switch
// comes with HTTP status 200 and "status": false, unlike the checks below, which use error
// statuses.
HttpResponse FileTransfer::olderUpload(const HttpRequest& request, const QJsonObject& settings, const QJsonObject& fault)
{
    if (fault.value("reject").toBool()) {
        return json(200, { { "status", false }, { "error", fault.value("error").toString("Upload refused by the Host.") } });
    }
    const QString name = queryValue(request, "name");
    if (name.isEmpty() || name.contains('/') || name.startsWith('.')) {
        return error(400, "Invalid file name.");
    }
    if (QString::fromLatin1(header(request, "X-File-SHA256")) != hex(request.body)) {
        return error(400, "Checksum mismatch.");
    }
    const QDir dir(uploadFolder(settings));
    // An existing file is kept: the new one gets a numbered name, which the client learns from
    // "saved_as".
    const QString saved = freeName(dir, name);
    QFile file(dir.filePath(saved));
    if (!file.open(QIODevice::WriteOnly) || file.write(request.body) != request.body.size()) {
        return error(500, "Cannot store the file.");
    }
    QJsonObject reply { { "status", true }, { "bytes", double(request.body.size()) }, { "saved_as", saved },
                        { "dir", dir.path() } };
    if (!settings.value("olderHostNoDigest").toBool()) {
        reply["sha256"] = hex(request.body);
    }
    return json(200, reply);
}

// Previews an upload without storing a session. A new file gives "upload", a file that exists
// gives the client's conflict policy, such as "skip", and a directory stays "directory" in both
// cases. The client can send "expected" on to create(), which compares it with the disk again.
HttpResponse FileTransfer::plan(const QJsonObject& body, const QJsonObject& settings)
{
    QJsonObject session = body;
    const QString conflict = body.value("conflict").toString();
    const bool exists = QFileInfo::exists(QDir(uploadFolder(settings)).filePath(destinationOf(session)));
    QString action = body.value("kind").toString() == "directory" ? "directory" : "upload";
    if (exists && action == "upload") {
        action = conflict;
    }
    return json(200, { { "status", true },
                       { "name", body.value("name") },
                       { "conflict", conflict },
                       { "action", action },
                       { "expected", QJsonObject { { "exists", exists } } } });
}

HttpResponse FileTransfer::create(const HttpRequest& request, const QJsonObject& body, const QJsonObject& settings)
{
    const QString requestId = body.value("request_id").toString();
    if (requestId.isEmpty() || body.value("name").toString().isEmpty() || !body.value("bytes").isDouble() ||
        body.value("sha256").toString().size() != 64) {
        return error(400, "Invalid transfer request.");
    }
    // A repeated request id returns the session it already has, so a client that lost the answer
    // can ask again. This must precede the check of "expected": after a finished upload the
    // destination exists, and the repeat would get a 409.
    const QJsonObject existing = findByRequest(requestId);
    if (!existing.isEmpty()) {
        return json(200, sessionReply(existing));
    }
    QJsonObject session = body;
    // Set after the body is copied, so members of the same names sent by the client have no
    // effect.
    session["id"] = newSessionId();
    session["offset"] = 0;
    session["state"] = "uploading";
    const QString destination = QDir(uploadFolder(settings)).filePath(destinationOf(session));
    const bool exists = QFileInfo::exists(destination);
    // Without "expected" the check is skipped.
    if (body.contains("expected") && body.value("expected").toObject().value("exists").toBool() != exists) {
        return error(409, "The destination changed since the review.");
    }
    // chunk() and complete() both refuse a skipped session. A directory is exempt, since its
    // creation leaves an existing folder in place.
    if (exists && body.value("conflict").toString() == "skip" && body.value("kind").toString() != "directory") {
        session["state"] = "skipped";
    }
    // The empty part file is made at once, so that a file of 0 bytes can be completed without a
    // single chunk.
    QFile part(sessionFolder() + "/" + session.value("id").toString() + ".part");
    part.open(QIODevice::WriteOnly | QIODevice::Truncate);
    storeSession(session);
    return json(200, sessionReply(session));
}

HttpResponse FileTransfer::chunk(const HttpRequest& request, QJsonObject session, const QJsonObject& fault)
{
    if (session.value("state").toString() != "uploading") {
        return error(409, "Transfer is not receiving data.");
    }
    const qint64 offset = queryValue(request, "offset").toLongLong();
    const qint64 held = qint64(session.value("offset").toDouble());
    // Chunks must arrive in order and without gaps. With 1048576 of 1500000 bytes held, 451424
    // bytes at offset 1048576 are taken, while the same chunk at offset 0, or one byte more, gets
    // a 409.
    if (offset != held || offset + request.body.size() > qint64(session.value("bytes").toDouble())) {
        return error(409, "Chunk offset does not match the received data.");
    }
    // The header carries the checksum of the whole file, as given to create(), not that of the
    // chunk. The data itself is checked in complete().
    if (QString::fromLatin1(header(request, "X-File-SHA256")) != session.value("sha256").toString()) {
        return error(400, "Checksum header does not match the transfer.");
    }
    // With this switch the answer looks like a success but shows the old offset, and neither the
    // part nor the record changes.
    if (!fault.value("keepNothing").toBool()) {
        QFile part(sessionFolder() + "/" + session.value("id").toString() + ".part");
        if (!part.open(QIODevice::Append) || part.write(request.body) != request.body.size()) {
            return error(500, "Cannot store the chunk.");
        }
        // Closing writes out the buffered data before the record counts it as received.
        part.close();
        session["offset"] = double(held + request.body.size());
        storeSession(session);
    }
    return json(200, sessionReply(session));
}

HttpResponse FileTransfer::complete(QJsonObject session)
{
    const QJsonObject settings = m_Config.json().value("fileTransfer").toObject();
    // A repeat after success returns the same answer and does not touch the disk again.
    if (session.value("state").toString() == "complete") {
        return json(200, sessionReply(session));
    }
    if (session.value("state").toString() != "uploading" ||
        session.value("offset").toDouble() != session.value("bytes").toDouble()) {
        return error(409, "Transfer is incomplete.");
    }
    const QString partPath = sessionFolder() + "/" + session.value("id").toString() + ".part";
    const QDir dir(uploadFolder(settings));
    const QString relative = destinationOf(session);
    if (session.value("kind").toString() == "directory") {
        dir.mkpath(relative);
        // A directory has no content, so its empty part file is dropped.
        QFile::remove(partPath);
        session["saved_as"] = relative;
    }
    else {
        if (fileDigest(partPath) != session.value("sha256").toString()) {
            // The mismatch is reported through the state, with HTTP status 200. A failed session
            // takes no more chunks and cannot be completed later.
            session["state"] = "failed";
            storeSession(session);
            return json(200, sessionReply(session));
        }
        const QFileInfo target(dir.filePath(relative));
        dir.mkpath(QFileInfo(relative).path());
        QString savedName = target.fileName();
        // Looked at again here, as a file may have appeared since create(). "replace" must remove
        // it first, because QFile::rename() does not overwrite; with another policy the upload
        // gets a numbered name.
        if (target.exists()) {
            if (session.value("conflict").toString() == "replace") {
                QFile::remove(target.filePath());
            }
            else {
                savedName = freeName(target.dir(), target.fileName());
            }
        }
        if (!QFile::rename(partPath, target.dir().filePath(savedName))) {
            return error(500, "Cannot store the file.");
        }
        // QFileInfo gives "." for a name without a folder, which must not show up in the reply:
        // "a.txt" may be saved as "a (1).txt", and "Photos/a.txt" as "Photos/a (1).txt".
        const QString parent = QFileInfo(relative).path();
        session["saved_as"] = parent == "." ? savedName : parent + "/" + savedName;
    }
    session["state"] = "complete";
    storeSession(session);
    return json(200, sessionReply(session));
}

HttpResponse FileTransfer::cancel(QJsonObject session)
{
    // A session in another state is left alone, and the reply shows that state, for example
    // "complete" when the cancel came too late.
    if (session.value("state").toString() == "uploading") {
        QFile::remove(sessionFolder() + "/" + session.value("id").toString() + ".part");
        session["state"] = "canceled";
        storeSession(session);
    }
    return json(200, sessionReply(session));
}

HttpResponse FileTransfer::listing(const HttpRequest& request, bool manifest, const QJsonObject& settings)
{
    const QString root = settings.value("browseRoot").toString();
    const QString path = queryValue(request, "path");
    // Paths are relative to the shared root, and an empty one means the root itself. Two dots in a
    // row are refused anywhere in the path, even inside a name.
    if (root.isEmpty() || path.contains("..") || path.startsWith('/')) {
        return error(403, "Folder is not shared.");
    }
    const QDir base(root);
    const QString folder = base.filePath(path);
    if (!QFileInfo(folder).isDir()) {
        return error(404, "No such folder.");
    }
    QJsonArray entries;
    int omitted = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    manifest ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList paths;
    while (it.hasNext()) {
        paths << it.next();
    }
    // The iterator promises no order, so the sort is what lets an offset mean the same entry from
    // one page to the next while the folder is unchanged.
    paths.sort();
    for (const QString& full : paths) {
        const QFileInfo info(full);
        if (info.isSymLink() || (!info.isFile() && !info.isDir())) {
            // Links and special files are counted but not listed. The count covers the whole
            // listing, not just the page sent.
            omitted++;
            continue;
        }
        entries.append(QJsonObject { { "path", base.relativeFilePath(full) },
                                     { "name", info.fileName() },
                                     { "kind", info.isDir() ? "directory" : "file" },
                                     { "bytes", info.isDir() ? 0.0 : double(info.size()) },
                                     { "version", QString::number(info.lastModified().toMSecsSinceEpoch()) } });
    }
    QJsonObject reply { { "status", true }, { "omitted", omitted } };
    const int offset = queryValue(request, "offset").toInt();
    // A manifest is sent in one piece. A browse of 250 entries with a page size of 100 gives
    // "next" as 100, then 200, then null.
    const int page = manifest ? int(entries.size()) : settings.value("pageSize").toInt(100);
    QJsonArray slice;
    for (int i = offset; i < entries.size() && i < offset + page; i++) {
        slice.append(entries.at(i));
    }
    reply["entries"] = slice;
    reply["next"] = offset + page < entries.size() ? QJsonValue(offset + page) : QJsonValue(QJsonValue::Null);
    return json(200, reply);
}

HttpResponse FileTransfer::download(const QJsonObject& body, const QJsonObject& settings)
{
    const QString sessionId = body.value("session_id").toString();
    if (!sessionId.isEmpty()) {
        // Tested first because operator[] would add an empty snapshot for an unknown id.
        if (!m_Snapshots.contains(sessionId)) {
            return json(200, { { "state", "released" } });
        }
        const Snapshot& s = m_Snapshots[sessionId];
        return json(200, { { "status", true }, { "id", s.id }, { "sha256", s.sha256 },
                           { "bytes", double(s.content.size()) }, { "path", s.path }, { "version", s.version } });
    }
    const QString path = body.value("path").toString();
    const QFileInfo info(QDir(settings.value("browseRoot").toString()).filePath(path));
    if (path.contains("..") || !info.isFile()) {
        return error(404, "No such file.");
    }
    const QString version = QString::number(info.lastModified().toMSecsSinceEpoch());
    // The version is the modification time in milliseconds, formed as in listing(), so a file
    // changed after it was listed gets a 409.
    if (body.value("version").toString() != version) {
        return error(409, "The file changed since it was listed.");
    }
    QFile file(info.filePath());
    file.open(QIODevice::ReadOnly);
    // The whole content is copied into memory, so later changes to the file do not reach the
    // pieces handed out by read(). The copy stays until release() removes it.
    Snapshot s { newSessionId(), path, version, file.readAll(), QString() };
    s.sha256 = hex(s.content);
    m_Snapshots.insert(s.id, s);
    return json(200, { { "status", true }, { "id", s.id }, { "sha256", s.sha256 }, { "bytes", double(s.content.size()) },
                       { "path", s.path }, { "version", s.version } });
}

HttpResponse FileTransfer::read(const HttpRequest& request, const QString& id, const QJsonObject& fault)
{
    // The "released" switch gives the same answer as a snapshot that is gone, but leaves the
    // snapshot in place.
    if (!m_Snapshots.contains(id) || fault.value("released").toBool()) {
        return json(200, { { "state", "released" } });
    }
    const Snapshot& s = m_Snapshots[id];
    const qint64 offset = queryValue(request, "offset").toLongLong();
    const qint64 count = queryValue(request, "count").toLongLong();
    // The whole range must lie inside the content: of 10 bytes, 2 can be read at offset 8, but 3
    // get a 416.
    if (offset < 0 || count <= 0 || offset + count > s.content.size()) {
        return error(416, "Range outside the snapshot.");
    }
    QByteArray piece = s.content.mid(offset, count);
    // The digest is taken before the damage, so it no longer fits the piece when "corruptPiece" is
    // set. The range check guarantees at least one byte to flip.
    const QString pieceDigest = hex(piece);
    if (fault.value("corruptPiece").toBool()) {
        piece[0] = char(piece[0] ^ 0x55);
    }
    return json(200, { { "status", true }, { "id", s.id }, { "sha256", s.sha256 }, { "bytes", double(s.content.size()) },
                       { "path", s.path }, { "version", s.version }, { "offset", double(offset) },
                       { "data", QString::fromLatin1(piece.toBase64()) }, { "chunk_sha256", pieceDigest } });
}

HttpResponse FileTransfer::release(const QString& id)
{
    // An unknown id gives the same answer, so a release can be repeated.
    m_Snapshots.remove(id);
    return json(200, { { "status", true }, { "state", "released" } });
}
