# The browser build's libraries, under the names the desktop build finds them by.
# SDL2, SDL2_ttf, FreeType and zlib come compiled to WebAssembly in VELMORA_WEB_PREFIX
# (web/build-libraries.sh); spdlog, fmt, toml++, nlohmann-json and CLI11 are headers from
# Debian's -dev packages, seen through a folder of their own so that none of the machine's
# C library headers reaches the browser build.
set(VELMORA_WEB_PREFIX "" CACHE PATH "Folder of the libraries compiled for the browser")
option(VELMORA_WEB_SIM "Also build the simulation for Node" OFF)
if(NOT EXISTS "${VELMORA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in '${VELMORA_WEB_PREFIX}': build with scripts/web.sh")
endif()

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(d spdlog fmt toml++ nlohmann CLI)
  if(NOT EXISTS /usr/include/${d})
    message(FATAL_ERROR "/usr/include/${d} is missing: scripts/web.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${d} ${host_headers}/${d} SYMBOLIC)
endforeach()

# One optimisation level for everything, no link-time optimisation (the linker's own pass over
# the module, wasm-opt, does the whole-program work), exceptions for the settings reader.
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The standard names of coroutines over the compiler's own (web/include/coroutine).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)

add_library(Threads::Threads INTERFACE IMPORTED)
set(VELMORA_SPDLOG_INCLUDE ${host_headers})
set(VELMORA_TOML_INCLUDE ${host_headers})
add_library(fmt::fmt-header-only INTERFACE IMPORTED)
target_include_directories(fmt::fmt-header-only INTERFACE ${host_headers})
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY=1)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${host_headers})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${host_headers})

function(velmora_web_library name file)
  add_library(${name} STATIC IMPORTED)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${VELMORA_WEB_PREFIX}/lib/${file})
  target_include_directories(${name} INTERFACE ${VELMORA_WEB_PREFIX}/include
                                               ${VELMORA_WEB_PREFIX}/include/SDL2)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()
velmora_web_library(ZLIB::ZLIB libz.a)
velmora_web_library(SDL2::SDL2 libSDL2.a)
velmora_web_library(velmora_web_freetype libfreetype.a)
velmora_web_library(PkgConfig::SDL2_PLAYER libSDL2_ttf.a velmora_web_freetype SDL2::SDL2)
