#pragma once
// The maker's contact points and copyright line, kept in one place. The
// macros exist so that texts can splice the web address into their wordings
// at compile time; code should use the constants.

#define VELACOR_MAKER_SUPPORT_EMAIL L"support@velacor.example"
#define VELACOR_MAKER_WEB_SITE L"https://www.velacor.example"
#define VELACOR_MAKER_COPYRIGHT L"Copyright (C) 2021 Velacor. All rights reserved."

constexpr const wchar_t* kMakerSupportEmail = VELACOR_MAKER_SUPPORT_EMAIL;
constexpr const wchar_t* kMakerWebSite = VELACOR_MAKER_WEB_SITE;
constexpr const wchar_t* kMakerCopyright = VELACOR_MAKER_COPYRIGHT;
