// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include "platform/afx/CString.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

class TempFolder
{
public:
    TempFolder()
    {
        static std::atomic<int> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        m_path = std::filesystem::temp_directory_path()
            / ("velacor-afx-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // name joined with a backslash, as the program builds its paths.
    CString Path(const wchar_t* name) const { return CString(m_path.wstring()) + L"\\" + name; }
    CString Folder() const { return CString(m_path.wstring()); }

private:
    std::filesystem::path m_path;
};
