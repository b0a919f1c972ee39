#pragma once
// Whole files as bytes, for tests that prepare or check what the program
// reads and writes (configuration, archives, images, server files).
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/CFile.h"
#include "platform/afx/CStringA.h"

// The file's bytes, or "<missing>" when it cannot be opened.
inline std::string ReadBytes(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return "<missing>";
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    if (!bytes.empty())
        file.Read(&bytes[0], static_cast<UINT>(bytes.size()));
    return bytes;
}

// Creates or replaces the file with exactly these bytes.
inline void WriteBytes(const CString& path, const std::string& bytes)
{
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        << CStringA(path).GetString();
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
}
