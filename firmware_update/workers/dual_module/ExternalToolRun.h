#pragma once
// Runs an outside console program as a hidden child process and collects what
// it writes to its standard output and error through one pipe. No shell is
// involved: the program is named by its full path and its arguments are
// quoted so that the child sees exactly the strings given. The wait is
// bounded, and ends early when the caller's job is cancelled; a child still
// running then is terminated. Every handle is closed on every path.
#include <string>

#include "platform/afx/CString.h"

struct ExternalToolResult
{
    bool Started = false; // the process was created
    bool Exited = false; // it ended by itself within the limit
    unsigned long ExitCode = 0; // valid when Exited
    bool Stopped = false; // the limit passed or the job was cancelled: the child was terminated
    CString Output; // "[SUCCESS]\r\n" or "[FAIL]\r\n", then everything the child wrote
};

// One argument as the child's command-line parser splits it (the usual
// rules: quotes around it, backslashes doubled only before a quote).
std::wstring QuoteCommandArgument(const std::wstring& argument);

// Runs program (a full path) with the argument text appended after it,
// quoted. limitMs counts program milliseconds (Clock); cancelled is asked a
// few times a second.
ExternalToolResult RunExternalTool(const std::wstring& program, const std::wstring& arguments, unsigned limitMs,
                                   bool (*cancelled)(void* context), void* context);
