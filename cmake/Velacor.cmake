# Build helpers shared by every folder of the project.

set(VELACOR_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${VELACOR_BIN_DIR})

add_compile_options(-Wall -Wextra -finput-charset=UTF-8)
if(VELACOR_WINDOWS)
  # Line tables and function names only (-g1): what a crash report or a
  # failing test's stack needs. Full debug information (types, locals) made
  # every statically linked test program 15-21 MB and every rebuild link-bound.
  # The shipped program (Release) gets the same, split off into a file beside
  # it: see velacor_split_debug_info.
  foreach(lang C CXX)
    foreach(config RELWITHDEBINFO DEBUG RELEASE)
      string(REGEX REPLACE "(^| )-g[0-9]?( |$)" "\\1\\2" flags "${CMAKE_${lang}_FLAGS_${config}}")
      string(STRIP "${flags} -g1" CMAKE_${lang}_FLAGS_${config})
    endforeach()
  endforeach()
  add_compile_definitions(UNICODE _UNICODE WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0800)
  add_compile_options(-fexec-charset=UTF-8)
  add_link_options(-static -static-libgcc -static-libstdc++)
  set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # The host build exists for its sanitizer and fuzzer reports, which need file
  # and line only: line tables keep its objects and links small.
  foreach(lang C CXX)
    string(REGEX REPLACE "(^| )-g[0-9]?( |$)" "\\1\\2" flags "${CMAKE_${lang}_FLAGS_DEBUG}")
    string(STRIP "${flags} -gline-tables-only" CMAKE_${lang}_FLAGS_DEBUG)
  endforeach()
endif()

# GoogleTest from the distribution's source package, compiled by this toolchain.
macro(velacor_add_googletest)
  if(NOT DEFINED VELACOR_GTEST_SOURCE)
    set(VELACOR_GTEST_SOURCE /usr/src/googletest)
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  if(VELACOR_WINDOWS)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory(${VELACOR_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endmacro()

# velacor_add_test(<name> SOURCES <files...> [LIBS <libs...>] [GUI] [SERVER] [TIMEOUT <s>])
# One GoogleTest binary, one CTest entry (under Wine in the windows preset).
# SERVER runs the test inside tools/fwserver.py --exec: a loopback server on a
# free port over an empty folder of the build tree that the test fills; the
# test finds it through VELACOR_FWSERVER_URL / _PORT / _ROOT / _ROOT_WIN.
function(velacor_add_test name)
  cmake_parse_arguments(ARG "GUI;SERVER" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  if(VELACOR_WINDOWS)
    set(test_name ${name})
  else()
    set(test_name host.${name})
  endif()
  if(ARG_SERVER)
    set(server_root ${CMAKE_CURRENT_BINARY_DIR}/${name}_server_root)
    file(MAKE_DIRECTORY ${server_root})
    add_test(NAME ${test_name}
      COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/fwserver.py --root ${server_root}
              --exec ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}> --gtest_brief=1)
  else()
    add_test(NAME ${test_name} COMMAND ${name} --gtest_brief=1)
  endif()
  set_tests_properties(${test_name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "VELACOR_SOURCE_DIR=${PROJECT_SOURCE_DIR};VELACOR_BINARY_DIR=${CMAKE_BINARY_DIR}")
  if(ARG_GUI)
    # Windows of one GUI program take the focus and the foreground from
    # another's on the shared display: GUI programs run one at a time, while
    # everything else runs beside them.
    set_tests_properties(${test_name} PROPERTIES LABELS gui RESOURCE_LOCK velacor_desktop)
  endif()
endfunction()

# velacor_add_fuzzer(<name> SOURCES <files...> [LIBS <libs...>] [CORPUS <dir>] [MAX_LEN <bytes>]
#                    [OPTIONS <libFuzzer flags...>])
# A libFuzzer target in the host preset, with a short bounded run as a CTest
# entry. MAX_LEN raises the input length beyond the 1 MiB libFuzzer takes at
# most from the corpus by itself; OPTIONS are added to the run.
function(velacor_add_fuzzer name)
  if(NOT VELACOR_HOST OR NOT VELACOR_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "CORPUS;MAX_LEN" "SOURCES;LIBS;OPTIONS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # libFuzzer adds what it finds to the first corpus folder: that is a folder
  # of the build tree, so the checked-in seeds (read only) stay as they are.
  set(corpus)
  if(ARG_CORPUS)
    set(found ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    file(MAKE_DIRECTORY ${found})
    set(corpus ${found} ${ARG_CORPUS})
  endif()
  set(max_len)
  if(ARG_MAX_LEN)
    set(max_len -max_len=${ARG_MAX_LEN})
  endif()
  add_test(NAME fuzz.${name} COMMAND ${name} -max_total_time=10 -rss_limit_mb=2048 ${max_len} ${ARG_OPTIONS} ${corpus})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
endfunction()

# velacor_write_padded_seed(<file> <size> <tail>)
# A fuzz seed of exactly <size> bytes: runs of empty lines and long lines of
# another key, then <tail>. Written at configure time into a corpus folder of
# the build tree, so that the fuzz targets reach inputs at a reader's size
# limit without a large file in the sources (libFuzzer takes its largest input
# length from the corpus). Few lines keep each run of the target cheap.
function(velacor_write_padded_seed file size tail)
  if(NOT VELACOR_HOST OR NOT VELACOR_FUZZ)
    return()
  endif()
  string(REPEAT "\n" 3000 feeds)
  string(REPEAT "o" 1000 name)
  set(unit "${feeds}x\r\nOTHER:v1.0:English:${name}.img\r\n")
  string(LENGTH "${unit}" unit_length)
  string(LENGTH "${tail}" tail_length)
  math(EXPR count "(${size} - ${tail_length}) / ${unit_length}")
  math(EXPR fill "${size} - ${tail_length} - ${count} * ${unit_length}")
  string(REPEAT "${unit}" ${count} body)
  string(REPEAT "\n" ${fill} feeds)
  file(WRITE ${file} "${body}${feeds}${tail}")
endfunction()

# velacor_split_debug_info(<target>)
# Moves the program's debug information (line tables and function names) into
# <program>.debug beside it, linked by a debug link: the shipped program stays
# lean, and an address from a crash report can still be turned into a function
# and a line.
function(velacor_split_debug_info target)
  if(NOT VELACOR_WINDOWS OR NOT CMAKE_OBJCOPY)
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug
            $<TARGET_FILE:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()
