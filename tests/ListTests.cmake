# Run after each test executable is linked (cmake -P): asks the executable
# for its test functions (-functions) and writes its ctest entries to
# OUTPUT, which the test list includes: one entry <NAME>.<function> for
# each function. PARTS n (1 or more) runs the functions together instead,
# for an executable whose process start outweighs its functions (under the
# sanitizers a window test's start and exit cost seconds): as the one entry
# <NAME>, or as n entries <NAME>.part<k> of consecutive functions. Qt Test's
# output names each function that passed and each that failed, and (-v1)
# the one it entered last. A function named in SPLITS as
# "function=sets" runs as that many entries of consecutive data rows
# (function:tag ...), <NAME>.<function>.<first>-<last>; GROUPS
# "group=function,function" runs those functions as the entry <NAME>.<group>.
# The other entries leave out the functions of both.
#   EXECUTABLE NAME OUTPUT WORKING_DIRECTORY TIMEOUT ENVIRONMENT SPLITS GROUPS
#   PARTS
# Any failure here fails the build, so the list never silently shrinks.
# ENVIRONMENT, SPLITS and GROUPS come as lists joined by |.
cmake_minimum_required(VERSION 3.16)
foreach(var ENVIRONMENT SPLITS GROUPS)
  string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()

function(run_listing option out)
  # The listing runs in the tests' own environment (Qt's run-time folder
  # among it), less the leak check: it creates the test object only.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ASAN_OPTIONS=detect_leaks=0
      ${EXECUTABLE} ${option}
    WORKING_DIRECTORY ${WORKING_DIRECTORY}
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} ${option} failed (${result}):\n${listing}${errors}")
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

# A ctest name from a data tag.
function(tag_name tag out)
  string(REGEX REPLACE "[^A-Za-z0-9_+-]" "_" tag "${tag}")
  set(${out} "${tag}" PARENT_SCOPE)
endfunction()

run_listing(-functions lines)
set(functions)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    list(APPEND functions ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT functions)
  message(FATAL_ERROR "${EXECUTABLE} -functions listed no test function")
endif()

set(content "# Written by ListTests.cmake from ${NAME} -functions.\n")
# Left unescaped, the quoted list sets one variable per element.
set(props "ENVIRONMENT \"${ENVIRONMENT}\" WORKING_DIRECTORY \"${WORKING_DIRECTORY}\" TIMEOUT ${TIMEOUT}")

macro(add_entry test)
  set(entry_args ${ARGN})
  list(JOIN entry_args " " entry_args)
  string(APPEND content "add_test(\"${test}\" \"${EXECUTABLE}\" ${entry_args})\n"
    "set_tests_properties(\"${test}\" PROPERTIES ${props})\n")
endmacro()

# Groups first: their functions get no entry of their own.
set(grouped)
foreach(group IN LISTS GROUPS)
  if(NOT group MATCHES "^([A-Za-z0-9_]+)=(.+)$")
    message(FATAL_ERROR "${NAME}: malformed group '${group}'")
  endif()
  set(group_name ${CMAKE_MATCH_1})
  string(REPLACE "," ";" members "${CMAKE_MATCH_2}")
  foreach(f IN LISTS members)
    if(NOT f IN_LIST functions)
      message(FATAL_ERROR "${NAME}: group ${group_name} names ${f}, which is no test function")
    endif()
  endforeach()
  list(APPEND grouped ${members})
  add_entry(${NAME}.${group_name} ${members})
endforeach()

set(split_rows)
foreach(split IN LISTS SPLITS)
  if(NOT split MATCHES "^([A-Za-z0-9_]+)=([1-9][0-9]*)$")
    message(FATAL_ERROR "${NAME}: malformed split '${split}'")
  endif()
  if(NOT CMAKE_MATCH_1 IN_LIST functions)
    message(FATAL_ERROR "${NAME}: split names ${CMAKE_MATCH_1}, which is no test function")
  endif()
  set(split_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  set(split_rows TRUE)
endforeach()

if(split_rows)
  # Lines "<class> <function> <tag>", one for each data row.
  run_listing(-datatags tag_lines)
endif()

if(NOT PARTS)
  set(PARTS 0)
endif()
if(NOT PARTS MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${NAME}: malformed parts '${PARTS}'")
endif()

set(rest)
foreach(f IN LISTS functions)
  if(f IN_LIST grouped)
    continue()
  endif()
  if(NOT DEFINED split_${f})
    if(PARTS EQUAL 0)
      add_entry(${NAME}.${f} ${f})
    else()
      list(APPEND rest ${f})
    endif()
    continue()
  endif()
  set(tags)
  foreach(line IN LISTS tag_lines)
    if(line MATCHES "^[A-Za-z0-9_]+ ${f} (.+)$")
      list(APPEND tags "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(LENGTH tags rows)
  if(rows LESS split_${f})
    message(FATAL_ERROR "${NAME}: ${f} has ${rows} data rows, fewer than its ${split_${f}} sets")
  endif()
  # Consecutive rows, the sets as even as they come; each named by its
  # first and last row.
  set(start 0)
  foreach(set_index RANGE 1 ${split_${f}})
    math(EXPR end "${rows} * ${set_index} / ${split_${f}} - 1")
    set(args)
    foreach(row RANGE ${start} ${end})
      list(GET tags ${row} tag)
      string(REPLACE "\\" "\\\\" tag "${tag}")
      string(REPLACE "\"" "\\\"" tag "${tag}")
      string(REPLACE "$" "\\$" tag "${tag}")
      list(APPEND args "\"${f}:${tag}\"")
    endforeach()
    list(GET tags ${start} first)
    list(GET tags ${end} last)
    tag_name("${first}" first)
    tag_name("${last}" last)
    add_entry(${NAME}.${f}.${first}-${last} ${args})
    math(EXPR start "${end} + 1")
  endforeach()
endforeach()

# The functions that run together, in their own order, entering each named
# in the output. Named, unless they are all of them: the executable alone
# runs every function.
list(LENGTH functions all)
list(LENGTH rest count)
if(count LESS PARTS)
  message(FATAL_ERROR "${NAME}: ${count} functions left for ${PARTS} parts")
endif()
if(PARTS EQUAL 1)
  if(count EQUAL all)
    add_entry(${NAME} -v1)
  else()
    add_entry(${NAME} -v1 ${rest})
  endif()
elseif(PARTS GREATER 1)
  set(start 0)
  foreach(part RANGE 1 ${PARTS})
    math(EXPR end "${count} * ${part} / ${PARTS} - 1")
    set(members)
    foreach(index RANGE ${start} ${end})
      list(GET rest ${index} f)
      list(APPEND members ${f})
    endforeach()
    add_entry(${NAME}.part${part} -v1 ${members})
    math(EXPR start "${end} + 1")
  endforeach()
endif()

file(WRITE ${OUTPUT}.new "${content}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
