# The program's libraries and the folders each may include.
#
# Every library has an include root of its own in the build tree that holds
# only its own folders (links to the sources), so "core/db/Query.h" is found
# only by a target that links core_db: an include against the direction of
# the links fails to build.
set(SIPARIS_INC ${PROJECT_BINARY_DIR}/inc)

# Makes ${SIPARIS_INC}/<name>/<path> point at the source <path> (a folder or
# a file of the source tree).
function(siparis_include_baglantisi name path)
  get_filename_component(ust ${SIPARIS_INC}/${name}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${ust})
  if(NOT EXISTS ${SIPARIS_INC}/${name}/${path})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${SIPARIS_INC}/${name}/${path} SYMBOLIC)
  endif()
endfunction()

# siparis_katman(name FOLDERS <folders> [FILES <globs>] [EXCLUDE <regex>] [LINKS <targets>] [WIDGETS])
# One static library of the given folders (below the source root) and files.
function(siparis_katman name)
  cmake_parse_arguments(K "WIDGETS" "EXCLUDE" "FOLDERS;FILES;LINKS" ${ARGN})
  set(srcs "")
  foreach(f ${K_FOLDERS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${f}/*.cpp ${PROJECT_SOURCE_DIR}/${f}/*.h
         ${PROJECT_SOURCE_DIR}/${f}/*.ui ${PROJECT_SOURCE_DIR}/${f}/*.qrc)
    list(APPEND srcs ${s})
    siparis_include_baglantisi(${name} ${f})
  endforeach()
  foreach(g ${K_FILES})
    file(GLOB s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${g})
    list(APPEND srcs ${s})
    foreach(dosya ${s})
      if(dosya MATCHES "\\.h$")
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dosya})
        siparis_include_baglantisi(${name} ${rel})
      endif()
    endforeach()
  endforeach()
  if(K_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${K_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${SIPARIS_INC}/${name})
  target_link_libraries(${name} PUBLIC ${K_LINKS})
  # Two precompiled headers for the whole program (each is large): the Qt
  # Core one of core_util and the widgets one of core_main (the library with
  # the fewest Qt modules, so that its header suits every other one).
  if(K_WIDGETS AND TARGET core_main AND NOT name STREQUAL "core_main")
    target_precompile_headers(${name} REUSE_FROM core_main)
  elseif(K_WIDGETS)
    target_precompile_headers(${name} PRIVATE <QtCore> <QtWidgets>)
  elseif(NOT K_WIDGETS AND TARGET core_util AND NOT name STREQUAL "core_util")
    target_precompile_headers(${name} REUSE_FROM core_util)
  else()
    target_precompile_headers(${name} PRIVATE <QtCore>)
  endif()
endfunction()
