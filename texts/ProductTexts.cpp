/*
 * Each getter returns a fresh CString built from one constant string.
 */
#include "texts/ProductTexts.h"

#include "texts/MakerInfo.h"

CString GetTextProductName()
{
    return CString(L"Velacor Device Manager");
}

CString GetTextCopyright()
{
    return CString(kMakerCopyright);
}
