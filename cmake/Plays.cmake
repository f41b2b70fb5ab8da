# Each play is a test, named for its path: plays/rooms/first-egg. What lies in a folder named `common` is only there
# to be included.
file(GLOB_RECURSE plays CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/plays/*.play)
list(FILTER plays EXCLUDE REGEX "/common/")

# The plays in plays/everything are one chain: each goes on in the data folder that the one before left, and the
# first starts from an empty one. They run one after the other, and none runs once one before it has failed.
set(chain plays/everything)
set(chain_data ${PROJECT_BINARY_DIR}/${chain}/data)
list(FILTER plays EXCLUDE REGEX "^${chain}/")
file(GLOB chain_plays CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/${chain}/*.play)
list(SORT chain_plays COMPARE NATURAL)
add_test(NAME ${chain}/0-empty COMMAND ${CMAKE_COMMAND} -E rm -rf ${chain_data})
set_tests_properties(${chain}/0-empty PROPERTIES LABELS "play;chain" FIXTURES_SETUP ${chain}/0-empty RESOURCE_LOCK
                                                 ${chain})
set(before ${chain}/0-empty)
foreach(play ${chain_plays})
  string(REGEX REPLACE "\\.play$" "" name ${play})
  add_test(NAME ${name} COMMAND playtest --data ${chain_data} --out ${PROJECT_BINARY_DIR}/${name}
                                ${PROJECT_SOURCE_DIR}/tests/${play})
  set_tests_properties(${name} PROPERTIES LABELS "play;chain" FIXTURES_REQUIRED ${before} FIXTURES_SETUP ${name}
                                          RESOURCE_LOCK ${chain})
  set(before ${name})
endforeach()

foreach(play ${plays})
  string(REGEX REPLACE "\\.play$" "" name ${play})
  add_test(NAME ${name} COMMAND playtest --out ${PROJECT_BINARY_DIR}/${name} ${PROJECT_SOURCE_DIR}/tests/${play})
  set_tests_properties(${name} PROPERTIES LABELS play)
endforeach()

# Some tests start these programs.
add_dependencies(tests derivozo playtest)

# The short forms of the soak tools (docs/soak.md has the long ones): a few seeds of the monkey, a few kills, and the
# damaged keys and files of the games.
set(soaks
    "monkey 1 2 6"
    "kills 1 10"
    "damaged-keys ^(SwipeEndlessLevelId|FlyingGameLevelIndex|MergeMinigameLevel|trophieLevel|RestaurantLevelDataFastFood|CatPool|FirstMask|Drawing_isPlayed)$"
    "damaged-folder ^(Picture0|HatZizuvIdidu).png-(cut-short|pipe|unreadable|gone)$")
foreach(soak ${soaks})
  separate_arguments(words UNIX_COMMAND ${soak})
  list(POP_FRONT words tool)
  add_test(NAME soak/${tool} COMMAND ${PROJECT_SOURCE_DIR}/tools/soak/${tool} ${words})
  set_tests_properties(soak/${tool} PROPERTIES LABELS soak ENVIRONMENT "BUILD=${PROJECT_BINARY_DIR};JOBS=2")
endforeach()
