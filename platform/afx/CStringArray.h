// A growable array of strings with the framework's member names. Indexes out
// of range are ignored by the writers and read as an empty string.
#pragma once

#include "platform/afx/CString.h"

#include <vector>

// Wraps a std::vector<CString>. ElementAt and the non-const operator[] go through vector::at, so a
// bad index there throws std::out_of_range instead of being ignored.
class CStringArray
{
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    // Gives -1 for an empty array.
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }

    // Index of the new element.
    int Add(const CString& item)
    {
        m_items.push_back(item);
        return GetUpperBound();
    }

    const CString& GetAt(int index) const
    {
        // Out of range returns a reference to one shared static empty string.
        return InRange(index) ? m_items[static_cast<std::size_t>(index)] : Blank();
    }
    const CString& operator[](int index) const { return GetAt(index); }
    CString& ElementAt(int index) { return m_items.at(static_cast<std::size_t>(index)); }
    CString& operator[](int index) { return ElementAt(index); }

    void SetAt(int index, const CString& item)
    {
        if (InRange(index))
            m_items[static_cast<std::size_t>(index)] = item;
    }

    // Grows the array with empty strings when index lies beyond its end.
    void SetAtGrow(int index, const CString& item)
    {
        if (index < 0)
            return;
        if (index >= GetSize())
            m_items.resize(static_cast<std::size_t>(index) + 1);
        m_items[static_cast<std::size_t>(index)] = item;
    }

    void InsertAt(int index, const CString& item, int count = 1)
    {
        if (index < 0 || count <= 0)
            return;
        // An index past the end first pads with empty strings. InsertAt(5, s) on a 2-element array
        // adds blanks at 2, 3 and 4 and puts s at 5.
        if (index > GetSize())
            m_items.resize(static_cast<std::size_t>(index));
        m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), item);
    }

    void RemoveAt(int index, int count = 1)
    {
        if (!InRange(index) || count <= 0)
            return;
        // The range is cut at the end, so RemoveAt(3, 10) on 5 elements removes indexes 3 and 4.
        const int end = index + count < GetSize() ? index + count : GetSize();
        m_items.erase(m_items.begin() + index, m_items.begin() + end);
    }

    void RemoveAll() { m_items.clear(); }
    void SetSize(int size) { m_items.resize(size > 0 ? static_cast<std::size_t>(size) : 0); }
    int Append(const CStringArray& other)
    {
        const int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        // Returns the index where the appended items begin.
        return first;
    }
    void Copy(const CStringArray& other) { m_items = other.m_items; }

private:
    bool InRange(int index) const { return index >= 0 && index < GetSize(); }
    static const CString& Blank()
    {
        static const CString blank;
        return blank;
    }

    std::vector<CString> m_items;
};
