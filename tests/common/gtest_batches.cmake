# Run by a test program's build (cmake -P): lists the program's tests and writes CTest's file of them,
# one CTest test for each batch of at most BATCH tests of one suite, run in one process of the
# program. A batch is named for its suite ("Suite", or "Suite#2" where a suite is cut in several), so
# `ctest -R Suite` runs a suite as before; a failing batch's output names the failing test.
# Starting the program once a batch, not once a test, saves most of the suite's process starts.
#   -D PROGRAM=… -D OUT=… -D BATCH=… -D WORKING_DIRECTORY=… -D ENVIRONMENT=…
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests ended with ${status}:\n${errors}${listing}")
endif()

# GoogleTest lists "Suite." then "  Test" lines, each maybe followed by "  # TypeParam = …" or
# "  # GetParam() = …": those values go first (they may hold any character); the names hold no
# blank, semicolon or bracket.
string(REGEX REPLACE "  # [^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_of_${suite} "")
  elseif(line MATCHES "^  ([^ #]+)")
    list(APPEND tests_of_${suite} "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(content "")
foreach(suite IN LISTS suites)
  list(LENGTH tests_of_${suite} count)
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR batches "(${count} + ${BATCH} - 1) / ${BATCH}")
  math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
  set(index 0)
  set(batch 1)
  while(index LESS count)
    if(batches EQUAL 1)
      set(name "${suite}")
      set(filter "${suite}.*")
    else()
      set(name "${suite}#${batch}")
      list(SUBLIST tests_of_${suite} ${index} ${size} chosen)
      list(TRANSFORM chosen PREPEND "${suite}.")
      string(JOIN ":" filter ${chosen})
    endif()
    string(APPEND content
      "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
      " ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
    math(EXPR index "${index} + ${size}")
    math(EXPR batch "${batch} + 1")
  endwhile()
endforeach()
file(WRITE "${OUT}" "${content}")
