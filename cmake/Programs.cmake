# The game itself, and the tools that play and measure it.

add_executable(derivozo src/main.cpp)
target_link_libraries(derivozo PRIVATE engine game)
# Functions that nothing calls go, and those that are alike to the byte are kept once: 1.3 MiB less to install. The
# sanitized build, which is never installed, links with mold, which crashes on the folding there.
target_link_options(derivozo PRIVATE LINKER:--as-needed)
if(NOT DERIVOZO_SANITIZE)
  target_link_options(derivozo PRIVATE LINKER:--gc-sections LINKER:--icf=safe)
endif()
order_hot_code(derivozo)
add_dependencies(derivozo content)

# The game looks for its content from its own place, so these two must stay side by side. The build keeps its debug
# information for tests and debuggers; the installed game goes without.
install(TARGETS derivozo DESTINATION bin)
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/derivozo\"
                              COMMAND_ERROR_IS_FATAL ANY)")
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION share/derivozo/content)
# The font (content/fonts/main.font) goes out whole, and its licence asks to go with every copy; the music is played
# with the samples of a sound font (tools/bake/audio/Workbench.cpp), whose notice goes along too.
install(FILES /usr/share/doc/fonts-quicksand/copyright DESTINATION share/doc/derivozo RENAME font-licence.txt)
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright DESTINATION share/doc/derivozo
        RENAME sound-font-licence.txt)

# Scenes and pictures that only tests and benches use. They may include the game's own kits.
add_custom_target(test_content ALL
                  COMMAND bake ${PROJECT_SOURCE_DIR}/tests/content ${PROJECT_BINARY_DIR}/test-content
                          ${PROJECT_SOURCE_DIR}/content
                  COMMENT "Baking the tests' content" USES_TERMINAL)

add_folder_library(player tools/playtest -O1)
target_include_directories(player PUBLIC tools)
add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE player engine game)
order_hot_code(playtest)
add_dependencies(playtest content test_content)

add_executable(bare_window EXCLUDE_FROM_ALL bench/BareWindow.cpp)
target_link_libraries(bare_window PRIVATE SDL2::SDL2 GLESv2)
add_executable(settled EXCLUDE_FROM_ALL bench/Settled.cpp)
target_link_libraries(settled PRIVATE X11)

add_executable(bench_sprites EXCLUDE_FROM_ALL bench/sprites/main.cpp)
target_compile_options(bench_sprites PRIVATE -O1)
target_link_libraries(bench_sprites PRIVATE engine)

add_executable(bench_skeletons EXCLUDE_FROM_ALL bench/skeletons/main.cpp)
target_compile_options(bench_skeletons PRIVATE -O1)
target_link_libraries(bench_skeletons PRIVATE engine)
add_dependencies(bench_skeletons content)

add_folder_library(gallery_sheets tools/gallery -O1)
target_include_directories(gallery_sheets PUBLIC tools)
target_link_libraries(gallery_sheets PRIVATE ${BAKE_LIBRARIES})
add_executable(gallery tools/gallery/main.cpp)
target_link_libraries(gallery PRIVATE gallery_sheets engine game)
add_dependencies(gallery content)

add_library(frame_count MODULE EXCLUDE_FROM_ALL bench/FrameCount.c)
target_link_libraries(frame_count PRIVATE ${CMAKE_DL_LIBS})
