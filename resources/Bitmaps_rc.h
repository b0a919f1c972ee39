// Bitmap numbers. The pictures themselves are drawn at build time by
// make_bitmaps.py, which also writes the BITMAP statements.
#pragma once

#define IDB_GENERIC_DEVICE 176 // 32 x 32, header picture without a device
#define IDB_WARNING 184 // 64 x 64, orange message box
#define IDB_LOGO 186 // 64 x 64, white message box and unknown models
#define IDB_PAGE_FRAME 218 // page frame behind the step pages
#define IDB_BACKGROUND_TEMPLATE 308 // small placeholder named by the template
#define IDB_BACKGROUND 414 // 730 x 486 window background
#define IDB_WELCOME_LOGO 415 // 551 x 273 WELCOME picture
#define IDB_HELP_BUTTON 188 // 16 x 16, help button of the settings list rows
#define IDB_CHECKBOX_IMAGES 303 // 80 x 20, four 20 x 20 radio images of the check-box cells

// Flags of the 13 UI languages, 16 x 11, in language index order.
#define IDB_FLAG_ENGLISH 203
#define IDB_FLAG_FRENCH 204
#define IDB_FLAG_GERMAN 205
#define IDB_FLAG_ITALIAN 206
#define IDB_FLAG_JAPANESE 207
#define IDB_FLAG_KOREAN 208
#define IDB_FLAG_SPANISH 209
#define IDB_FLAG_DUTCH 291
#define IDB_FLAG_RUSSIAN 292
#define IDB_FLAG_CHINESE 293
#define IDB_FLAG_FINNISH 352
#define IDB_FLAG_CZECH 392
#define IDB_FLAG_POLISH 393
