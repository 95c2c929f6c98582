#pragma once

// SonoBus's own settings file, edited before a session instance starts so that it comes up
// reconnecting to the session group, unmuted, with that connection first among its recent
// connections. The client never creates the file (SonoBus writes it on its first run); it keeps
// it readable by its owner only, since the recent connections hold group passwords, and drops
// the entries of earlier session groups.

#include <QString>

class QDomDocument;

// One connection of a session instance.
struct SonobusConnectionInfo
{
    QString userName;
    QString groupName;
    QString groupPassword;
    QString serverHost;
    int serverPort = 0;
    bool groupIsPublic = false;
};

// $XDG_CONFIG_HOME/sonobus/SonoBus.settings, else ~/.config/sonobus/SonoBus.settings; empty
// when neither is known.
QString sonobusSettingsPath();

// Edits a parsed settings document in place and returns the text to save. Empty (the document
// may be half edited) when it is not one of SonoBus's settings files, or when the edited text
// would not read back as it was written: Qt's reader takes some files that its writer cannot
// give back, and another program's file is never left unreadable.
QString editSonobusSettings(QDomDocument& document, const SonobusConnectionInfo& info, bool reconnect);

// True when the edited file was saved; every failure leaves the file as it was.
bool updateSonobusSettingsFile(const SonobusConnectionInfo& info, bool reconnect);

// Whether a group name is one that a session derives ("kvt-" and 12 lower-case hex digits).
bool isSessionGroupName(const QString& groupName);
