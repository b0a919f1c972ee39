// Icon and string numbers of the program.
#pragma once

#define IDR_MAINFRAME 128
#define IDS_ABOUTBOX 101
