# One static library per layer folder under src/. Sources are picked up by
# glob, so adding a file to a layer needs no edit here.
function(kivoset_layer name)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp
    ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
  if(NOT _srcs)
    set(_srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(kivoset_${name} STATIC ${_srcs})
  target_include_directories(kivoset_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(kivoset_${name} PUBLIC ${ARGN})
  target_compile_options(kivoset_${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# Walks the link closure of a target and fails the configure step when a
# headless layer reaches Qt Widgets or Qt Charts.
function(_kivoset_collect_links target out)
  set(_seen ${${out}})
  get_target_property(_libs ${target} INTERFACE_LINK_LIBRARIES)
  get_target_property(_libs2 ${target} LINK_LIBRARIES)
  foreach(_l IN LISTS _libs _libs2)
    if(_l AND NOT _l IN_LIST _seen AND TARGET ${_l})
      list(APPEND _seen ${_l})
      _kivoset_collect_links(${_l} _seen)
    endif()
  endforeach()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

function(kivoset_check_no_widgets)
  foreach(layer IN LISTS ARGN)
    set(_all "")
    _kivoset_collect_links(kivoset_${layer} _all)
    foreach(_l IN LISTS _all)
      if(_l MATCHES "Widgets|Charts")
        message(FATAL_ERROR "Layer ${layer} must not link Qt Widgets or Qt Charts (found ${_l})")
      endif()
    endforeach()
  endforeach()
endfunction()

# One GoogleTest executable per layer folder under tests/.
# Tests of the headless layers run under a QCoreApplication, those of ui/ and
# app/ under a QApplication (offscreen). The media tables run hundreds of real
# encodes: their limit is wide enough for a loaded two-core machine.
function(kivoset_tests name main)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(test_${name} ${_srcs} ${CMAKE_SOURCE_DIR}/tests/support/${main})
  target_link_libraries(test_${name} PRIVATE ${ARGN} kivoset_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE KIVOSET_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
endfunction()
