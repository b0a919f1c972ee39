// A settings archive's lines without the moment it was written, so that an
// archive can be compared with the text built from a profile.
#pragma once

#include "platform/afx/CString.h"

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> ArchiveLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("keyDateArchived=", 0) != 0)
            lines.push_back(line);
    return lines;
}

inline std::vector<std::string> ArchiveLines(const CString& text)
{
    std::string narrow;
    for (int i = 0; i < text.GetLength(); ++i)
        narrow += static_cast<char>(text[i]);
    return ArchiveLines(narrow);
}
