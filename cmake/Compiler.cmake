if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 miscompiles coroutines, which the game is full of. Use clang 16: run tools/build.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(DERIVOZO_SANITIZE "Check addresses and undefined behaviour" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -gline-tables-only -gdwarf-4)
# glm's vectors start at zero, and its rotations and matrices as the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)
# Every function has a section of its own, so that the game's programs can lay out their hot code together (see
# order_hot_code below).
add_compile_options(-ffunction-sections)
if(DERIVOZO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # A header is hashed after the compiler has read it, so one that changes while a compile runs (a merge, an edit)
  # would file the old object under the new header. ccache refuses to store a result whose headers are newer than the
  # compile's start; do not tell it to be sloppy about their times.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ccache)
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Makes an object library of the .cpp files in a folder, but for its main.cpp. Object libraries keep the classes
# that only content names, which a static library would drop.
function(add_folder_library name folder optimisation)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${optimisation})
  target_link_libraries(${name} PUBLIC glm::glm fmt::fmt)
  target_precompile_headers(${name} PRIVATE <Precompiled.h>)
endfunction()

# Lays out the program's hot functions together, in the order of cmake/hot-code.txt (tools/order-code remakes it), so
# that a frame, which finds its code gone from the caches after every wait for the screen, reads it from fewer lines
# and pages. mold cannot order sections, so these programs are linked by gold. A name in the list that is no longer in
# the program is ignored (the test hot-code tells when too many are), and functions not listed lie apart from the
# listed ones, as before. The sanitized build, which is for finding faults, links as everything else does.
function(order_hot_code target)
  if(DERIVOZO_SANITIZE)
    return()
  endif()
  set(order ${PROJECT_SOURCE_DIR}/cmake/hot-code.txt)
  target_link_options(${target} PRIVATE -fuse-ld=gold LINKER:--section-ordering-file=${order})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
endfunction()
