#pragma once

// The rules a folder upload must pass before any of it is queued: names, entry types, path
// lengths, depth and the entry count. Pure; the walk and its result are folderscan.cpp.

#include <QString>

namespace folder_scan {

constexpr int k_MaxEntries = 4096;
constexpr int k_MaxNameBytes = 240;
constexpr int k_MaxDisplayPathBytes = 1024;
constexpr int k_MaxSeparators = 31;

enum class EntryType { File, Directory, Other };

// A portable name: not empty, at most 240 UTF-8 bytes, no trailing dot or space, no control or
// reserved character, no device name (CON, COM1.txt, ...) and no marker of our own.
bool isAcceptedName(const QString& name);

// The error text for one entry, empty when it is accepted. displayPath: folder name plus "/"
// and the relative path; collected: entries accepted so far.
QString checkEntry(const QString& name, bool symlink, EntryType type, const QString& displayPath, int collected);

} // namespace folder_scan
