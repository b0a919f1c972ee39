#pragma once
// Version comparisons and the parsers of version texts. Every comparison
// returns a difference whose sign is what counts: negative when the first
// version is older, 0 when equal, positive when newer.
#include "device/model/VersionQuad.h"
#include "platform/afx/CString.h"

int CompareVersion2(int major, int minor, int otherMajor, int otherMinor);
int CompareVersion3(int major, int minor, int third, int otherMajor, int otherMinor, int otherThird);
// Plain mode (cameraMode 0): major.minor, then type (rc < plain < three-part), then build.
// Camera mode: the four-part w.x.y.z held as Type.Build.Major.Minor.
int CompareVersion4(int major, int minor, int type, int build, int otherMajor, int otherMinor, int otherType,
                    int otherBuild, int cameraMode);

// "a.b" into major and minor; 1 when parsed, 0 when the text has no dot or starts with one.
int ParseVersion2(const CString& text, int* major, int* minor);
// "a.b.c.d"; 0 as soon as a dot is missing, keeping the numbers parsed until then.
int ParseVersion4(const CString& text, int* a, int* b, int* c, int* d);
