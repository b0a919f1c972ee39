// The entry point of a program with a CWinApp object. In its own file so that
// only programs that need wWinMain (GUI programs built with -municode) link it.
#include "platform/afx/CWinApp.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show)
{
    return AfxWinMain(instance, previous, commandLine, show);
}
