#pragma once
// What the dual-module worker writes to its job beyond the worker frame: the
// progress at its own steps and whether the external tool reported a flash
// (the job watcher's deadline for the tool reads it).
class DualModuleJobSide
{
public:
    virtual ~DualModuleJobSide() = default;
    virtual int Progress() = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void SetExternalToolDone(int done) = 0;
};
