#pragma once
// The program folder now lives with the wizard, below the pages that write
// their files beside the program; this name stays for the application code.
#include "wizard/ProgramFolder.h"
