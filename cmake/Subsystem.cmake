# One static library per subsystem, its sources found below its folder.
# A subsystem links only core and what lies below it (see the design).
function(siparis_subsystem name)
  cmake_parse_arguments(S "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${S_LINKS})
  target_precompile_headers(${name} PRIVATE <QtCore> <QtWidgets>)
endfunction()
