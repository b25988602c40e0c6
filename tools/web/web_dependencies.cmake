# The browser build's libraries: the archives tools/web/build-deps.sh built into build-web/prefix,
# linked by path under the same target names the desktop build gets from pkg-config and CMake.
set(WOODSHOP_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/prefix" CACHE PATH "Where the web libraries are")
set(web_include "${WOODSHOP_WEB_PREFIX}/include")
set(web_lib "${WOODSHOP_WEB_PREFIX}/lib")

function(woodshop_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;ARCHIVES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  foreach(archive IN LISTS ARG_ARCHIVES)
    if(NOT EXISTS "${web_lib}/${archive}")
      message(FATAL_ERROR "${web_lib}/${archive} is missing: run ./web.sh, which builds it")
    endif()
  endforeach()
  list(TRANSFORM ARG_ARCHIVES PREPEND "${web_lib}/")
  target_include_directories(${name} INTERFACE ${ARG_INCLUDES})
  target_link_libraries(${name} INTERFACE ${ARG_ARCHIVES})
endfunction()

woodshop_web_library(PkgConfig::SDL2 INCLUDES "${web_include}/SDL2" ARCHIVES libSDL2.a)
woodshop_web_library(PkgConfig::SDL2_MIXER INCLUDES "${web_include}/SDL2" ARCHIVES libSDL2_mixer.a)
woodshop_web_library(PkgConfig::SDL2_TTF INCLUDES "${web_include}/SDL2" "${web_include}"
  ARCHIVES libSDL2_ttf.a libfreetype.a)
woodshop_web_library(PkgConfig::BOX2D INCLUDES "${web_include}" ARCHIVES libbox2d.a)
woodshop_web_library(PkgConfig::POLYCLIPPING INCLUDES "${web_include}" ARCHIVES libpolyclipping.a)
woodshop_web_library(PkgConfig::STB INCLUDES "${web_include}" ARCHIVES libstb.a)
woodshop_web_library(nlohmann_json::nlohmann_json INCLUDES "${web_include}")
woodshop_web_library(glm::glm INCLUDES "${web_include}")
woodshop_web_library(CLI11::CLI11 INCLUDES "${web_include}")

# This toolchain has coroutines only as the Coroutines TS (engine/sequence/coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Threads in the browser need SharedArrayBuffer, so a page served cross-origin isolated.
option(WOODSHOP_WEB_THREADS "Draw big pictures on several threads in the browser" OFF)
if(WOODSHOP_WEB_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread -sPTHREAD_POOL_SIZE=4)
endif()
