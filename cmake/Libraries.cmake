find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)

find_package(SDL2 REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
# Only its header: the game opens the library itself, with its first web request.
find_package(CURL REQUIRED)
pkg_check_modules(engine_packages REQUIRED IMPORTED_TARGET glesv2 libwebp stb bullet openal sndfile libcrypto libzip)
set(ENGINE_LIBRARIES Threads::Threads SDL2::SDL2 Freetype::Freetype PNG::PNG box2d::box2d
    nlohmann_json::nlohmann_json PkgConfig::engine_packages ${CMAKE_DL_LIBS})

find_package(yaml-cpp REQUIRED)
pkg_check_modules(bake_packages REQUIRED IMPORTED_TARGET librsvg-2.0 libwebp stb sndfile)
# FreeType for the glyphs that the bake makes ahead with the engine's code.
set(BAKE_LIBRARIES Threads::Threads yaml-cpp PNG::PNG Freetype::Freetype PkgConfig::bake_packages)

find_package(GTest REQUIRED)
pkg_check_modules(test_packages REQUIRED IMPORTED_TARGET cpp-httplib)
set(TEST_LIBRARIES GTest::gmock_main PkgConfig::test_packages)
