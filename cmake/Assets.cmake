# The generated assets: one incremental step (tools/build-assets) fills ${CMAKE_BINARY_DIR}/res
# from assets/. The step writes a depfile of every source it read, so a build with no changed
# source does not run it, and a changed or added source does.
set(TIDEWICK_RES_DIR ${CMAKE_BINARY_DIR}/res)
set(TIDEWICK_ASSET_STAMP ${TIDEWICK_RES_DIR}/.built)
add_custom_command(
  OUTPUT ${TIDEWICK_ASSET_STAMP}
  COMMAND ${CMAKE_SOURCE_DIR}/tools/build-assets
    --source ${CMAKE_SOURCE_DIR}/assets --out ${TIDEWICK_RES_DIR}
    --depfile ${CMAKE_BINARY_DIR}/assets.d --stamp ${TIDEWICK_ASSET_STAMP}
  DEPFILE ${CMAKE_BINARY_DIR}/assets.d
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/build-assets
  COMMENT "Building the game's assets into res/"
  VERBATIM)
add_custom_target(tidewick_assets ALL DEPENDS ${TIDEWICK_ASSET_STAMP})
include(cmake/Odds.cmake)

# What reads res/ waits for it and for the odds table.
foreach(target tidewick tidewick_bench test_assets test_ui test_e2e test_shell test_scene_play test_result
               test_scene_map)
  if(TARGET ${target})
    add_dependencies(${target} tidewick_assets tidewick_odds_table)
  endif()
endforeach()

# Scene tests (folders tests/scene*) draw the game's own screens from res/.
file(GLOB TIDEWICK_SCENE_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/scene*)
foreach(dir ${TIDEWICK_SCENE_TEST_DIRS})
  get_filename_component(name ${dir} NAME)
  if(TARGET test_${name})
    add_dependencies(test_${name} tidewick_assets tidewick_odds_table)
  endif()
endforeach()

# The end-to-end tests run the real executable.
if(TARGET test_e2e)
  add_dependencies(test_e2e tidewick)
endif()

# The asset tests decode what was built with the same mixer library the game plays it with.
if(TARGET test_assets)
  target_link_libraries(test_assets PRIVATE PkgConfig::SDL2_MIXER PkgConfig::SDL2)
endif()

# The scene tests draw the screens with the built assets.
if(TIDEWICK_TESTS)
  get_property(tidewick_test_targets DIRECTORY ${CMAKE_SOURCE_DIR}/tests PROPERTY BUILDSYSTEM_TARGETS)
  list(FILTER tidewick_test_targets INCLUDE REGEX "^test_scene")
  foreach(target ${tidewick_test_targets})
    add_dependencies(${target} tidewick_assets tidewick_odds_table)
  endforeach()
endif()
