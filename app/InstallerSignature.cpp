/*
 * Verifies an installer's Authenticode signature through WinVerifyTrust and compares the signing
 * certificate's display name with the expected publisher. The verify call keeps its state open so
 * SignerName can read the signer from it, and a closing call then releases that state.
 */
#include "app/InstallerSignature.h"

#include "platform/afx/SystemLibrary.h"

#include <windows.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

namespace {

struct TrustFunctions
{
    decltype(&::WinVerifyTrust) VerifyTrust = nullptr;
    decltype(&::WTHelperProvDataFromStateData) ProviderData = nullptr;
    decltype(&::WTHelperGetProvSignerFromChain) ProviderSigner = nullptr;
    decltype(&::CertGetNameStringW) CertificateName = nullptr;
};

// wintrust.dll and crypt32.dll are loaded on the first check, not at
// start-up. Every pointer set, or all null: then no installer counts as
// signed.
const TrustFunctions& Trust()
{
    // Built once on first use. If any of the four functions cannot be bound, the whole set comes
    // back null, so a null VerifyTrust stands for all of them.
    static const TrustFunctions functions = [] {
        TrustFunctions f;
        const bool complete =
            SystemLibrary(L"wintrust.dll")
                .BindAll(f.VerifyTrust, "WinVerifyTrust", f.ProviderData, "WTHelperProvDataFromStateData",
                         f.ProviderSigner, "WTHelperGetProvSignerFromChain")
            && SystemLibrary(L"crypt32.dll").Bind(f.CertificateName, "CertGetNameStringW");
        return complete ? f : TrustFunctions();
    }();
    return functions;
}

// The subject name (common name) of the certificate that signed the file
// whose verification state is given; empty when it cannot be had.
CString SignerName(HANDLE stateData)
{
    CRYPT_PROVIDER_DATA* provider = Trust().ProviderData(stateData);
    if (provider == nullptr)
        return CString();
    // Signer 0 is taken, and element 0 of its chain is that signer's own certificate.
    CRYPT_PROVIDER_SGNR* signer = Trust().ProviderSigner(provider, 0, FALSE, 0);
    if (signer == nullptr || signer->csCertChain == 0 || signer->pasCertChain == nullptr
        || signer->pasCertChain[0].pCert == nullptr)
        return CString();
    wchar_t name[256] = {};
    // The returned count includes the terminator, so 1 or less means no name; longer names are cut
    // to fit the 256-character buffer.
    if (Trust().CertificateName(signer->pasCertChain[0].pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name, 256)
        <= 1)
        return CString();
    return CString(name);
}

} // namespace

CString GetInstallerPublisher()
{
    return CString(VELACOR_INSTALLER_PUBLISHER_TEXT);
}

InstallerSignatureCheck CheckInstallerSignature(const CString& path, const CString& publisher)
{
    if (Trust().VerifyTrust == nullptr)
        return INSTALLER_NOT_SIGNED;
    WINTRUST_FILE_INFO file = {};
    file.cbStruct = sizeof(file);
    file.pcwszFilePath = path;
    WINTRUST_DATA data = {};
    data.cbStruct = sizeof(data);
    // The check shows no UI and skips revocation checking.
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    // INVALID_HANDLE_VALUE as the window means there is no interactive user.
    const LONG status = Trust().VerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    InstallerSignatureCheck result = INSTALLER_NOT_SIGNED;
    if (status == ERROR_SUCCESS) {
        const CString signer = SignerName(data.hWVTStateData);
        // An empty signer name never matches, so with an empty publisher every verified file
        // counts as another signer's.
        result = !signer.IsEmpty() && signer == publisher ? INSTALLER_SIGNED_BY_PUBLISHER : INSTALLER_OTHER_SIGNER;
    }
    // The close runs whatever the result, releasing the state the verify call left open.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    Trust().VerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return result;
}
