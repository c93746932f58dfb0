# One static library per subsystem, its sources found below its folder.
# A subsystem sees core and its own folder, never another subsystem: its
# include root holds its folder alone (cmake/Katman.cmake).
function(siparis_subsystem name)
  cmake_parse_arguments(S "" "" "LINKS" ${ARGN})
  set(qt Qt6::Widgets Qt6::PrintSupport Qt6::Network)
  if(TARGET Qt6::Multimedia)
    list(APPEND qt Qt6::Multimedia)
  endif()
  siparis_katman(${name} FOLDERS ${name} LINKS ${S_LINKS} core_tarayici ${qt} WIDGETS)
  if(TARGET Qt6::Multimedia)
    target_compile_definitions(${name} PUBLIC SIPARIS_HAVE_MULTIMEDIA=1)
  endif()
endfunction()
