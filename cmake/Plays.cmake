# Each play is a test, named for its path: plays/rooms/first-egg. What lies in a folder named `common` is only there
# to be included.
file(GLOB_RECURSE plays CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/plays/*.play)
list(FILTER plays EXCLUDE REGEX "/common/")
foreach(play ${plays})
  string(REGEX REPLACE "\\.play$" "" name ${play})
  add_test(NAME ${name} COMMAND playtest --out ${PROJECT_BINARY_DIR}/${name} ${PROJECT_SOURCE_DIR}/tests/${play})
  set_tests_properties(${name} PROPERTIES LABELS play)
endforeach()

# Some tests start these programs.
add_dependencies(tests derivozo playtest)
