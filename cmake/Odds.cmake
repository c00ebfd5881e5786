# The odds table the game shows (res/config/odds.txt): made by the odds generator, which plays
# TIDEWICK_ODDS_ROUNDS rounds of every chapter, bet level and card count of the chapter file with
# the code player. It is made again when the chapter file or the game's code changes.
# The sanitizers make the code player about fifteen times slower: their build plays fewer rounds,
# and its table states the wider margin that gives.
if(TIDEWICK_SANITIZE)
  set(tidewick_odds_default_rounds 200)
else()
  set(tidewick_odds_default_rounds 3000)
endif()
set(TIDEWICK_ODDS_ROUNDS ${tidewick_odds_default_rounds} CACHE STRING
    "Rounds the odds generator plays per chapter, bet level and card count")
set(TIDEWICK_ODDS_WORKERS 0 CACHE STRING "Worker processes of the odds generator (0: one per core)")
set(TIDEWICK_ODDS_TABLE ${TIDEWICK_RES_DIR}/config/odds.txt)
set(tidewick_odds_workers)
if(TIDEWICK_ODDS_WORKERS GREATER 0)
  set(tidewick_odds_workers ${TIDEWICK_ODDS_WORKERS})
endif()
add_custom_command(
  OUTPUT ${TIDEWICK_ODDS_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TIDEWICK_RES_DIR}/config
  COMMAND tidewick_odds ${CMAKE_SOURCE_DIR}/assets/config/chapter.xml ${TIDEWICK_ODDS_ROUNDS}
    ${TIDEWICK_ODDS_TABLE} ${tidewick_odds_workers}
  DEPENDS tidewick_odds ${CMAKE_SOURCE_DIR}/assets/config/chapter.xml
  COMMENT "Playing ${TIDEWICK_ODDS_ROUNDS} rounds of every configuration for the odds table"
  VERBATIM)
add_custom_target(tidewick_odds_table ALL DEPENDS ${TIDEWICK_ODDS_TABLE})
