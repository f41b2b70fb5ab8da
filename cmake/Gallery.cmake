# Draws skeletons onto sheets, for those who make them. No part of the installed game.
add_folder_library(gallery_sheets tools/gallery -O1)
target_include_directories(gallery_sheets PUBLIC tools)
target_link_libraries(gallery_sheets PRIVATE ${BAKE_LIBRARIES})
add_executable(gallery tools/gallery/main.cpp)
target_link_libraries(gallery PRIVATE gallery_sheets engine)
add_dependencies(gallery content)
