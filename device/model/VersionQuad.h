#pragma once
// A firmware version as the devices report it.
// Type: 0 plain a.b, 1 release candidate a.b rc Build, 2 three-part a.b.Build.
// Product code 0x3020 keeps a four-part version w.x.y.z as Type = w, Build = x,
// Major = y, Minor = z (see CompareVersion4's camera mode).
struct VersionQuad
{
    int Major = 0;
    int Minor = 0;
    int Type = 0;
    int Build = 0;
};

// Version types held in VersionQuad::Type.
constexpr int VERSION_TYPE_PLAIN = 0;
constexpr int VERSION_TYPE_RELEASE_CANDIDATE = 1;
constexpr int VERSION_TYPE_THREE_PART = 2;
