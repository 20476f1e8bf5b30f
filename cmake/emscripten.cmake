# Builds the page with Debian's Emscripten: the program as one self-contained HTML file, and the
# engine's tests as WebAssembly run under Node:
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
# Debian's Emscripten keeps its JavaScript tools' modules (acorn) where Debian's Node keeps
# them, which its tools find only through NODE_PATH; its prebuilt system libraries live in a
# frozen cache that must stay where it is, so EM_CACHE is left alone.
set(ENV{NODE_PATH} /usr/share/nodejs)
find_program(ROVIDEX_NODE NAMES node nodejs REQUIRED)
# Node 20's own fetch would be taken for the browser's by the generated loader.
set(CMAKE_CROSSCOMPILING_EMULATOR "${ROVIDEX_NODE};--no-experimental-fetch" CACHE STRING
    "Runs the WebAssembly tests")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Every compile and link, including those the build tool starts long after configuring.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
