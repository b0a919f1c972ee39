/*
 * Gives the base exception no description: the outputs are cleared and FALSE returned.
 */
#include "platform/afx/CException.h"

BOOL CException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (buffer && maxLength > 0)
        buffer[0] = L'\0';
    return FALSE;
}
