#include "texts/ProductTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductTexts, NameAndCopyrightAreTheMakersOwn)
{
    EXPECT_EQ(CString(L"Velacor Device Manager"), GetTextProductName());
    EXPECT_EQ(CString(L"Copyright (C) 2021 Velacor. All rights reserved."), GetTextCopyright());
}

} // namespace
