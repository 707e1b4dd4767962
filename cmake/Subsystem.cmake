# One subsystem folder becomes two libraries:
#   trelkin_<name>_core  its toolkit-free logic, standard library only, built without Qt so
#                        the toolkit-free tests, the data tool and the benchmarks link it;
#   trelkin_<name>       its windows, on the platform layer and the core library.
#
# A source is toolkit-free when neither it nor its header of the same name includes a Qt
# header, a platform header or a window's header (Form*.h). Nothing lists the files: a
# new logic file joins the core library by being written without the toolkit. A window
# file taken for logic fails to compile in the core library rather than slip through.
#
#   trelkin_subsystem(<name> [SKIP <regex>])
# SKIP leaves out sources that a sub-folder builds itself (its own CMakeLists.txt).
# Without the platform layer (the fuzz configuration builds no toolkit) only the core
# library is made.
set(_trelkin_window_include [[^#include[ 	]*(<Q|"platform/|"[^"]*/[Ff]orm[0-9])]])

function(_trelkin_includes_toolkit file result)
  set(${result} FALSE PARENT_SCOPE)
  if(NOT EXISTS ${file})
    return()
  endif()
  file(STRINGS ${file} _hits REGEX "${_trelkin_window_include}")
  if(_hits)
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(trelkin_subsystem name)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "SKIP" "")
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
                                               ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_arg_SKIP)
    list(FILTER _sources EXCLUDE REGEX "${_arg_SKIP}")
  endif()

  set(_core)
  set(_windows)
  foreach(_source IN LISTS _sources)
    if(_source MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" ".h" _header ${_source})
      _trelkin_includes_toolkit(${_source} _in_source)
      _trelkin_includes_toolkit(${_header} _in_header)
      if(NOT _in_source AND NOT _in_header)
        list(APPEND _core ${_source})
        continue()
      endif()
    endif()
    list(APPEND _windows ${_source})
  endforeach()

  set(_core_target trelkin_${name}_core)
  if(_core)
    if(NOT TARGET ${_core_target})
      add_library(${_core_target} STATIC)
      target_link_libraries(${_core_target} PUBLIC trelkin_common)
      set_target_properties(${_core_target} PROPERTIES AUTOMOC OFF)
    endif()
    target_sources(${_core_target} PRIVATE ${_core})
  endif()

  if(NOT TARGET trelkin_platform)
    return()
  endif()
  add_library(trelkin_${name} STATIC ${_windows})
  target_link_libraries(trelkin_${name} PUBLIC trelkin_platform)
  if(TARGET ${_core_target})
    target_link_libraries(trelkin_${name} PUBLIC ${_core_target})
  endif()
endfunction()
