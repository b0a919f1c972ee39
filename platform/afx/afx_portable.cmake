# Library `afx`: the framework classes that do not need windows (strings,
# formatting, text conversions, files, time, threads, clock) and, in the
# Windows build, the WinINet download classes (wininet.dll is loaded on the
# first download, not linked) and the loader of such system libraries.
set(afx_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(afx STATIC
  ${afx_dir}/CCriticalSection.cpp
  ${afx_dir}/CException.cpp
  ${afx_dir}/CFile.cpp
  ${afx_dir}/CFileException.cpp
  ${afx_dir}/CFileFind.cpp
  ${afx_dir}/CharCase.cpp
  ${afx_dir}/Clock.cpp
  ${afx_dir}/CSingleLock.cpp
  ${afx_dir}/CStdioFile.cpp
  ${afx_dir}/CString.cpp
  ${afx_dir}/CStringA.cpp
  ${afx_dir}/CTime.cpp
  ${afx_dir}/CWinThread.cpp
  ${afx_dir}/FormatPattern.cpp
  ${afx_dir}/TextConversion.cpp
  ${afx_dir}/TextLineReader.cpp
)
if(VELACOR_WINDOWS)
  target_sources(afx PRIVATE
    ${afx_dir}/CHttpFile.cpp
    ${afx_dir}/CInternetException.cpp
    ${afx_dir}/CInternetFile.cpp
    ${afx_dir}/CInternetSession.cpp
    ${afx_dir}/NativeFileWin.cpp
    ${afx_dir}/SystemLibrary.cpp
    ${afx_dir}/WinInetFunctions.cpp
  )
else()
  target_sources(afx PRIVATE ${afx_dir}/NativeFilePosix.cpp)
endif()
target_include_directories(afx PUBLIC ${PROJECT_SOURCE_DIR})
find_package(Threads REQUIRED)
target_link_libraries(afx PUBLIC Threads::Threads)
