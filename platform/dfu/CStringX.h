#pragma once
// The DFU library's string type: wide text with length and buffer access.

#include <string>

class CStringX
{
public:
    CStringX() = default;
    CStringX(const wchar_t* text) : text_(text != nullptr ? text : L"") {}
    CStringX(const std::wstring& text) : text_(text) {}

    int GetLength() const { return static_cast<int>(text_.size()); }
    // Read access to the characters; the buffer ends with a zero.
    const wchar_t* GetBuffer() const { return text_.c_str(); }
    operator const wchar_t*() const { return text_.c_str(); }
    const std::wstring& Text() const { return text_; }
    bool IsEmpty() const { return text_.empty(); }

    bool operator==(const CStringX& other) const { return text_ == other.text_; }
    bool operator!=(const CStringX& other) const { return text_ != other.text_; }

private:
    std::wstring text_;
};
