// Base of the framework's exceptions. They are thrown as pointers made with
// new, as the framework does; the catcher releases one with Delete().
#pragma once

#include "platform/afx/AfxTypes.h"

class CException
{
public:
    virtual ~CException() = default;
    void Delete() { delete this; }
    // Copies a readable description into buffer (at most maxLength characters
    // with the terminator); FALSE when there is none.
    virtual BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext = nullptr) const;
};
