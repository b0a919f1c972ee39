/*
 * A function-local static holds the address, starting as the build's text until it is replaced.
 */
#include "wizard/ServerBaseUrl.h"

namespace {

CString& BaseUrl()
{
    static CString url(VELACOR_SERVER_BASE_URL_TEXT);
    return url;
}

} // namespace

CString GetServerBaseUrl()
{
    return BaseUrl();
}

void SetServerBaseUrl(const CString& url)
{
    BaseUrl() = url;
}
