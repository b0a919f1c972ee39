#pragma once
// The scan of the server's "Revisions" list for the archived firmware of the
// connected model: which image to fetch and, where the version exists in
// several voice-prompt languages, which languages to offer. Portable.
#include <string>
#include <vector>

#include "device/model/VersionQuad.h"

struct RevisionListQuery
{
    std::wstring ModelKey; // the connected model's internal id, matched exactly
    VersionQuad Archived; // the archive's firmware version
    bool FourPartVersion = false; // the camera's a.b.c.d versions
    std::wstring FirmwareLanguage; // English name of the firmware's voice-prompt language
};

struct RevisionEntry
{
    std::wstring File;
    std::wstring Language; // English name as the list gives it
};

struct RevisionListScan
{
    int DetailsVisible = 0; // 1: a line of the archived version was found
    int Ended = 0;
    bool HasLatestVersion = false;
    VersionQuad LatestVersion;
    std::wstring SelectedFile;
    std::vector<RevisionEntry> Revisions; // the language choices, in list order
    int SelectedRevision = -1; // index into Revisions, -1 without choices
};

// Reads the list's lines (plain "id:vX.Y:file" or "id:vX.Y:language:file")
// in order. The matching language lines of one model and version stand
// together: the first line after them that is not one of them ends the scan.
RevisionListScan ScanRevisionList(const std::wstring& list, const RevisionListQuery& query);

// The revision whose language equals `language` ignoring case, -1 if none.
int FindRevisionLanguage(const std::vector<RevisionEntry>& revisions, const std::wstring& language);
