# The rooms of forms/ and ui/: kit, main, settings, tools. A file of a room
# includes forms/ and ui/ headers of its own room and the rooms before it
# only; the later rooms reach it through hooks they fill at start-up
# (forms/kit/WindowOpeners.h, forms/kit/CodecChoices.h).
#
# The rooms of encode/: commandline, runner, batch. The compilers know
# neither the runner nor the engine; the runner runs the lines the compilers
# build; the batch engine and the starters beside it (encode/batch/
# Starters.h) use both. A file of an encode room includes encode/ headers of
# its own room and the rooms before it only.
#
# The compilers of encode/commandline build a line from the item and what the
# starter asks for; they never reach into the settings or tools windows. The
# files listed below read windows today and are the only exceptions: the
# list only ever gets shorter.
#
# Run at configure time (include() with KIVOSET_ROOMS_SOURCE_DIR set) and as a
# test: cmake -DKIVOSET_ROOMS_SOURCE_DIR=<source dir> -P CheckRooms.cmake

set(_kivoset_rooms kit main settings tools)
set(_kivoset_encode_rooms commandline runner batch)

function(kivoset_room_problems source_dir out)
  set(_problems "")
  foreach(_layer forms ui)
    foreach(_room IN LISTS _kivoset_rooms)
      list(FIND _kivoset_rooms ${_room} _own)
      file(GLOB_RECURSE _files ${source_dir}/src/${_layer}/${_room}/*.cpp ${source_dir}/src/${_layer}/${_room}/*.h)
      foreach(_file IN LISTS _files)
        file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(forms|ui)/[a-z]+/")
        foreach(_line IN LISTS _includes)
          string(REGEX MATCH "\"(forms|ui)/([a-z]+)/[^\"]*\"" _header "${_line}")
          set(_target ${CMAKE_MATCH_2})
          list(FIND _kivoset_rooms ${_target} _other)
          if(_other GREATER _own)
            file(RELATIVE_PATH _rel ${source_dir} ${_file})
            list(APPEND _problems "${_rel} (room ${_room}) includes ${_header} (room ${_target})")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  foreach(_room IN LISTS _kivoset_encode_rooms)
    list(FIND _kivoset_encode_rooms ${_room} _own)
    file(GLOB_RECURSE _files ${source_dir}/src/encode/${_room}/*.cpp ${source_dir}/src/encode/${_room}/*.h)
    foreach(_file IN LISTS _files)
      file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"encode/[a-z]+/")
      foreach(_line IN LISTS _includes)
        string(REGEX MATCH "\"encode/([a-z]+)/[^\"]*\"" _header "${_line}")
        set(_target ${CMAKE_MATCH_1})
        list(FIND _kivoset_encode_rooms ${_target} _other)
        if(_other GREATER _own)
          file(RELATIVE_PATH _rel ${source_dir} ${_file})
          list(APPEND _problems "${_rel} (room encode/${_room}) includes ${_header} (room encode/${_target})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${_problems}" PARENT_SCOPE)
endfunction()

set(_kivoset_compilers_reading_windows
  EncodeFunctions_AdvancedEncoderOptions.cpp
  EncodeFunctions_AudioFilters.cpp
  EncodeFunctions_Dash.cpp
  EncodeFunctions_Preview.cpp
  EncodeFunctions_VideoFilters.cpp
  EncodeFunctions_VideoFilters2.cpp
  EncodeFunctions_VideoFilters2_Aspect.cpp)

function(kivoset_compiler_problems source_dir out)
  set(_problems "")
  file(GLOB _files ${source_dir}/src/encode/commandline/*.cpp ${source_dir}/src/encode/commandline/*.h)
  foreach(_file IN LISTS _files)
    get_filename_component(_name ${_file} NAME)
    list(FIND _kivoset_compilers_reading_windows ${_name} _excepted)
    if(_excepted GREATER -1)
      continue()
    endif()
    file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"forms/(settings|tools)/")
    foreach(_line IN LISTS _includes)
      string(REGEX MATCH "\"forms/[^\"]*\"" _header "${_line}")
      file(RELATIVE_PATH _rel ${source_dir} ${_file})
      list(APPEND _problems "${_rel} (a compiler) includes ${_header} (a window's room)")
    endforeach()
  endforeach()
  set(${out} "${_problems}" PARENT_SCOPE)
endfunction()

if(NOT KIVOSET_ROOMS_SOURCE_DIR)
  message(FATAL_ERROR "CheckRooms.cmake: set KIVOSET_ROOMS_SOURCE_DIR")
endif()
kivoset_room_problems(${KIVOSET_ROOMS_SOURCE_DIR} _found)
if(_found)
  list(JOIN _found "\n  " _text)
  message(FATAL_ERROR "A room includes a later room:\n  ${_text}")
endif()
kivoset_compiler_problems(${KIVOSET_ROOMS_SOURCE_DIR} _found)
if(_found)
  list(JOIN _found "\n  " _text)
  message(FATAL_ERROR "A compiler reads a window:\n  ${_text}")
endif()
