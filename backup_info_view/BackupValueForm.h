#pragma once
// The forms in which the backup information list prints an archived value.
// Every form is total: a value outside what a table holds gives a defined
// text (or an empty cell), never an element past the table.
#include "platform/afx/CString.h"

enum class BackupValueForm {
    On, // non-zero "Enabled"
    Off1, // 1 "Disabled", anything else "Enabled" (disable flags)
    Bit, // bit n of the 16-bit word set: "Enabled"
    NBit, // bit n of the 16-bit word clear: "Enabled"
    Num, // the number itself
    NumPlus1,
    NumMinus1,
    Num11Minus,
    Level, // "Level 1" .. "Level 10"; else empty
    Lmh1, // 1 Low, 2 Medium, 3 High; else empty
    Ch1, // 1 "CH 1 (Common)" .. 9 "CH 9"; else empty
    Svc, // 0 Disabled, 1 Low, 2 Medium, else High
    Motion, // 1 Disable, 2 Low, else High
    Lang, // 0..10 the voice language; else English
    Lang6, // 0..5 as stored, 6..10 one further on (Russian skipped); else English
    Eq, // Off, Balance, Bass, Mid, Treble; else Off
    Ess, // ESS ON, Position Light, Fog Light, ESS OFF; else ESS ON
    EssSens, // 1 Low, 2 Medium, 3 High; else Medium
    Photo, // 0 Single Shot, else Burst Shot
    Res, // 0 1080p/30fps, 1 720p/60fps, else 720p/30fps
    Tl, // 0 1 sec, else 10 secs
    VMode, // 0 Video Mode, 1 Timelapse Mode, else Loop Recording Mode
    VMode2, // 0 Video Mode, else Timelapse Mode
    Mins, // 0 1 min, 1 3 mins, else 5 mins
    Gain, // 0 Low, 1 Medium, else High
    Prio, // 0 Intercom, else Music
    Vol, // 8..12 "1".."5", else "3"
    Item, // the combo item the settings list selects for the value; else empty
};

// The value text of x in the UI language. bit is the bit number of the Bit and
// NBit forms, whose x is the word; other forms ignore it. Item needs the
// setting's items and is printed by the row (BackupSettingRows), not here: it
// gives an empty text.
CString BackupValueText(BackupValueForm form, int x, int language, int bit = 0);
