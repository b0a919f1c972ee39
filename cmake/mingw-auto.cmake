# The Windows build whose tests run on this machine: the program is 32-bit,
# and so are its tests wherever the kernel can run Wine's 32-bit loader. Some
# kernels (virtual machines without 32-bit emulation) cannot; there the same
# sources are built for 64-bit Windows so that Wine's 64-bit loader runs them.
# The 32-bit program itself is always built by the `win32` preset.
if(NOT DEFINED VELACOR_WINDOWS_ARCH)
  execute_process(COMMAND /usr/lib/wine/wine --version
                  RESULT_VARIABLE wine32_status OUTPUT_QUIET ERROR_QUIET)
  if(wine32_status EQUAL 0)
    set(VELACOR_WINDOWS_ARCH i686)
  else()
    set(VELACOR_WINDOWS_ARCH x86_64)
  endif()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/mingw-${VELACOR_WINDOWS_ARCH}.cmake)
