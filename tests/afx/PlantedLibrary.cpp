// A DLL that a program must not pick up from its own folder or the current
// folder when it asks for a system library of the same name.
extern "C" __declspec(dllexport) int PlantedLibraryMarker()
{
    return 42;
}
