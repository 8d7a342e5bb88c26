# What every target compiles with. The library headers are parsed once and reused everywhere.
# There is no include root over all of src/: each library lends out its own folder (see below).
add_library(palun_common INTERFACE)
target_link_libraries(palun_common INTERFACE fmt::fmt Threads::Threads)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
set(PALUN_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <typeindex> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_library(palun_precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(palun_precompiled PRIVATE palun_common)
target_precompile_headers(palun_precompiled PRIVATE ${PALUN_PRECOMPILED})

# palun_library(folder [USES folders...] [SYSTEM third-party targets...])
function(palun_library folder)
  cmake_parse_arguments(ARG "" "" "USES;SYSTEM" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(palun_${folder} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
  list(TRANSFORM ARG_USES PREPEND palun_)
  target_link_libraries(palun_${folder} PUBLIC palun_common ${ARG_USES} PRIVATE ${ARG_SYSTEM})
  # "riding/..." resolves through build/headers/riding/, which holds only a link to src/riding. So
  # a folder sees its own headers and those of the folders it uses, and any other include fails.
  set(root ${PROJECT_BINARY_DIR}/headers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(palun_${folder} PUBLIC ${root})
  if(ARG_SYSTEM)
    # Third-party targets bring their own definitions, which a shared header would not match.
    target_precompile_headers(palun_${folder} PRIVATE ${PALUN_PRECOMPILED})
  else()
    target_precompile_headers(palun_${folder} REUSE_FROM palun_precompiled)
  endif()
endfunction()

function(palun_program name source folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE palun_${folder})
  endif()
endfunction()
