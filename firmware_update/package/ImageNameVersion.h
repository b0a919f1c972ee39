#pragma once
// The version a firmware file's name carries, as the version gate of one
// two-interface model reads it ("..._v1.7.5-ab.img" gives 1.7.5). The
// package holds no three-part version, so the name is all there is to go by.
// Letters are compared without regard to case, so "..._V1.7.5.IMG" reads the same.
//
// The rule: take the name after the last backslash (or slash); drop every
// trailing '.', 'i', 'm' or 'g'; when one of the last three characters is
// '-', cut before the last '-', else when one of them is '_', before the last
// '_'; keep what follows the last 'v'; without a '.' there is no version,
// otherwise the first three '.'-separated fields are major, minor and third
// (a missing or non-numeric field is 0).
struct ImageNameVersion
{
    bool Present = false;
    int Major = 0;
    int Minor = 0;
    int Third = 0;
};

ImageNameVersion ReadImageNameVersion(const wchar_t* path);
