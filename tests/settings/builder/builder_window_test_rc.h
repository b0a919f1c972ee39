// Resource numbers of the settings list builder's window test.
#pragma once

#define IDD_BUILDER_LIST_TEST 9200
#define IDC_BUILDER_TEST_LIST 9201
