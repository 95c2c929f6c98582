/*
 * Turns a SonoBus settings file into one that reconnects to a given connection with its mutes off.
 * The file is parsed into a document, the document is edited in memory and written out as text,
 * and that text replaces the file in a single commit. An empty text is the failure signal between
 * the editing and the saving step, so nothing reaches the disk unless the whole edit succeeded.
 * The helpers work on the state element inside the document and change it directly, because
 * QDomElement objects are handles to shared nodes.
 */
#include "sonobus/sonobussettingsfile.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtDebug>

#include <SDL_log.h>

namespace {

// The first PARAM child with exactly this id, appended when missing; its value is set.
void ensureParam(QDomDocument& document, QDomElement& state, const QString& id, const QString& value)
{
    // Only direct children are searched, so a PARAM with the same id deeper in the tree keeps its
    // value.
    for (QDomElement param = state.firstChildElement(QStringLiteral("PARAM")); !param.isNull();
         param = param.nextSiblingElement(QStringLiteral("PARAM"))) {
        if (param.attribute(QStringLiteral("id")) == id) {
            param.setAttribute(QStringLiteral("value"), value);
            return;
        }
    }
    // A new element belongs to the document but has no place in the tree until appendChild puts it
    // there.
    QDomElement param = document.createElement(QStringLiteral("PARAM"));
    param.setAttribute(QStringLiteral("id"), id);
    param.setAttribute(QStringLiteral("value"), value);
    state.appendChild(param);
}

void unmuteInputGroups(QDomElement& state)
{
    // When the element is missing, this handle is null and so is its first child, so the loop does
    // not run. Groups are changed but never created.
    const QDomElement groups = state.firstChildElement(QStringLiteral("InputChannelGroups"));
    for (QDomElement group = groups.firstChildElement(QStringLiteral("ChannelGroup")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("ChannelGroup"))) {
        group.setAttribute(QStringLiteral("muted"), QStringLiteral("0"));
        group.setAttribute(QStringLiteral("sendmainmix"), QStringLiteral("1"));
    }
}

// Afterwards the list holds one entry for this connection, at the front, and no other entry with a
// session group name. Other connections keep their order.
void putRecentConnection(QDomDocument& document, QDomElement& state, const SonobusConnectionInfo& info)
{
    QDomElement recent = state.firstChildElement(QStringLiteral("RecentConnections"));
    if (recent.isNull()) {
        recent = document.createElement(QStringLiteral("RecentConnections"));
        state.appendChild(recent);
    }
    const QString port = QString::number(info.serverPort);
    // Removal waits until the walk is over: an element taken out of the tree has no next sibling,
    // so removing it inside the loop would end the search early.
    QList<QDomElement> stale;
    for (QDomElement entry = recent.firstChildElement(QStringLiteral("ServerConnectionInfo")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("ServerConnectionInfo"))) {
        const QString group = entry.attribute(QStringLiteral("groupName"));
        // The port is compared as text, in the form it is written below. An entry for a group
        // named "jam" on another server stays, while one for kvt-0123456789ab is dropped whatever
        // its server.
        const bool sameConnection = group == info.groupName && entry.attribute(QStringLiteral("serverHost")) == info.serverHost &&
            entry.attribute(QStringLiteral("serverPort")) == port;
        // Earlier session groups hold the passwords of their hosts in plain text: they go too.
        if (sameConnection || isSessionGroupName(group)) {
            stale.append(entry);
        }
    }
    for (QDomElement& entry : stale) {
        recent.removeChild(entry);
    }

    QDomElement entry = document.createElement(QStringLiteral("ServerConnectionInfo"));
    entry.setAttribute(QStringLiteral("userName"), info.userName);
    entry.setAttribute(QStringLiteral("userPassword"), QString());
    entry.setAttribute(QStringLiteral("groupName"), info.groupName);
    entry.setAttribute(QStringLiteral("groupPassword"), info.groupPassword);
    entry.setAttribute(QStringLiteral("serverHost"), info.serverHost);
    entry.setAttribute(QStringLiteral("serverPort"), port);
    entry.setAttribute(QStringLiteral("timestamp"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    entry.setAttribute(QStringLiteral("groupIsPublic"), info.groupIsPublic ? QStringLiteral("1") : QStringLiteral("0"));
    // The new entry goes ahead of those that were kept. hasChildNodes is false for a list just
    // created and for one emptied by the removal above.
    if (recent.hasChildNodes()) {
        recent.insertBefore(entry, recent.firstChild());
    }
    else {
        recent.appendChild(entry);
    }
}

} // namespace

bool isSessionGroupName(const QString& groupName)
{
    // Anchoring makes the whole name count: kvt-0123456789ab matches, but one digit more or a
    // capital letter does not. A looser pattern would delete connections that the user saved.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("kvt-[0-9a-f]{12}")));
    return pattern.match(groupName).hasMatch();
}

QString sonobusSettingsPath()
{
    // Trimming makes a value of blanks count as unset, so the path falls back to the home folder.
    const QString configHome = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")).trimmed();
    if (!configHome.isEmpty()) {
        return QDir(configHome).filePath(QStringLiteral("sonobus/SonoBus.settings"));
    }
    const QString home = QDir::homePath();
    if (home.isEmpty()) {
        return QString();
    }
    return QDir(home).filePath(QStringLiteral(".config/sonobus/SonoBus.settings"));
}

QString editSonobusSettings(QDomDocument& document, const SonobusConnectionInfo& info, bool reconnect)
{
    // The root and the state element are both checked before the first change, so a document of
    // another kind is returned from untouched.
    const QDomElement root = document.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("PROPERTIES")) {
        return {};
    }
    QDomElement container;
    for (QDomElement value = root.firstChildElement(QStringLiteral("VALUE")); !value.isNull();
         value = value.nextSiblingElement(QStringLiteral("VALUE"))) {
        if (value.attribute(QStringLiteral("name")) == QLatin1String("filterStateXML")) {
            container = value;
            break;
        }
    }
    // One test covers two cases: a null container, when no VALUE had the name, has a null first
    // child, just like a VALUE that is empty.
    QDomElement state = container.firstChildElement();
    if (state.isNull()) {
        return {};
    }

    ensureParam(document, state, QStringLiteral("reconnectlast"), reconnect ? QStringLiteral("1.0") : QStringLiteral("0.0"));
    // All three mutes are forced off, whatever the last run of SonoBus saved, so a session does
    // not start silent.
    for (const char* id : { "mastinmute", "mastrecvmute", "mastsendmute" }) {
        ensureParam(document, state, QLatin1String(id), QStringLiteral("0.0"));
    }
    unmuteInputGroups(state);
    putRecentConnection(document, state, info);
    // Updated only where it exists. An empty user name leaves the stored one alone.
    QDomElement extra = state.firstChildElement(QStringLiteral("ExtraState"));
    if (!extra.isNull() && !info.userName.isEmpty()) {
        extra.setAttribute(QStringLiteral("lastUsername"), info.userName);
    }

    // The reader forgives characters that XML forbids (in a processing instruction's target,
    // say) and the writer gives them back as they are: such a text would not read again.
    const QString text = document.toString(2);
    // Parsing without an error is not enough. The second writing must equal the first, which also
    // catches text that reads back as something else.
    QDomDocument again;
    if (!again.setContent(text) || again.toString(2) != text) {
        qWarning() << "Sonobus: settings file would not read back once edited; left as it is";
        return {};
    }
    return text;
}

bool updateSonobusSettingsFile(const SonobusConnectionInfo& info, bool reconnect)
{
    const QString path = sonobusSettingsPath();
    // Without a file there is nothing to edit, and the false result makes startHeadlessForSession
    // pass the password as an argument instead.
    if (path.isEmpty() || !QFile::exists(path)) {
        return false;
    }

    QDomDocument document;
    {
        // The block closes the file before it is replaced further down.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: failed to read settings file: %s", qUtf8Printable(path));
            return false;
        }
        QString message;
        int line = 0;
        int column = 0;
        if (!document.setContent(&file, &message, &line, &column)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: failed to parse settings file: %s line %d column %d",
                        qUtf8Printable(message), line, column);
            return false;
        }
    }

    const QByteArray edited = editSonobusSettings(document, info, reconnect).toUtf8();
    // Covers each refusal of the editor. The document may be half changed by then, but it is local
    // and is dropped here.
    if (edited.isEmpty()) {
        return false;
    }

    // The text goes to a temporary file that takes the real name only on commit. A return before
    // that, or a failed write, leaves the old settings whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: failed to write settings file: %s", qUtf8Printable(path));
        return false;
    }
    // The recent connections hold the group password: owner only, whatever the file had.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(edited) != edited.size() || !file.commit()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: failed to commit settings file: %s", qUtf8Printable(path));
        return false;
    }
    return true;
}
