#pragma once
// Texts of the program's self-update: the offer of a newer version, the
// download, and why a downloaded installer was refused.
#include "platform/afx/CString.h"

// The offer; build above 0 gives the ".build" suffix.
CString GetTextManagerUpdatePrompt(int major, int minor, int build, int lang);
CString GetTextManagerUpdateDownloading(int lang);
CString GetTextManagerUpdateDownloaded(int lang);
// The save dialog's filter, the same in every language.
CString GetTextManagerUpdateFilter();
// The download ended before the whole file had arrived.
CString GetTextManagerUpdateIncomplete(int lang);
// The file carries no valid signature of the maker; %s is the maker's name.
CString GetTextManagerUpdateNotSigned(const CString& publisher, int lang);
