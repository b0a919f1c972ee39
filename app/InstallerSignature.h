#pragma once
// Whether a downloaded installer may run: its Authenticode signature must
// verify and the signer must be the maker (the expected publisher's name is a
// build setting).
#include "platform/afx/CString.h"

enum InstallerSignatureCheck {
    INSTALLER_SIGNED_BY_PUBLISHER,
    INSTALLER_NOT_SIGNED, // no signature, or one that does not verify
    INSTALLER_OTHER_SIGNER, // a valid signature of someone else
};

// The signer's name the program accepts.
CString GetInstallerPublisher();

InstallerSignatureCheck CheckInstallerSignature(const CString& path, const CString& publisher);
