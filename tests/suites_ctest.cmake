# Writes one CTest entry per GoogleTest suite of a test program (run after each build).
#
# Starting the sanitizer-built test program costs seconds before its first test, so a
# suite runs in one process: the fixture bases already reset every shared table and
# destroy every window between tests. An entry is named after its suite
# (`ctest -R Menu`), runs `--gtest_filter=Suite.*`, and its output names each test that
# fails (`[  FAILED  ] Suite.Test`) or was running when the process stopped
# (`[ RUN      ] Suite.Test` as the last line before the report). An entry where a test
# was skipped and none failed is listed as skipped, not passed: the test program then
# ends with 77 (tests/main.cpp), and the skipped test and its reason are in its output. A suite listed in
# POR_CASO keeps one entry per case, named as the case: its cases are long, so they
# spread over the cores.
#
#   cmake -D PROGRAMA=... -D AJUSTES=... -D SALIDA=... -P suites_ctest.cmake
#
# AJUSTES is a file that sets ENTORNO (the environment list), LIMITE (seconds an entry
# may run), LIMITE_CASO (seconds a case of a POR_CASO suite may run), POR_CASO and
# DURACIONES: a file of "seconds name" lines, how long the longest entries ran, which
# become their COST, so a parallel run starts them first and ends sooner.

cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include("${AJUSTES}")

if(DURACIONES AND EXISTS "${DURACIONES}")
  file(STRINGS "${DURACIONES}" duraciones REGEX "^[0-9]+ ")
  foreach(d IN LISTS duraciones)
    string(REGEX MATCH "^([0-9]+) (.+)$" _ "${d}")
    set("coste.${CMAKE_MATCH_2}" ${CMAKE_MATCH_1})
  endforeach()
endif()

execute_process(
  COMMAND "${PROGRAMA}" --gtest_list_tests
  OUTPUT_VARIABLE lista
  ERROR_VARIABLE errores
  RESULT_VARIABLE resultado
  TIMEOUT 120)
if(NOT resultado EQUAL 0)
  file(REMOVE "${SALIDA}")
  message(FATAL_ERROR "${PROGRAMA} --gtest_list_tests failed (${resultado}):\n${lista}\n${errores}")
endif()

# `[` and `]` would cut CMake's lists: the lines are walked with a placeholder for them.
string(REPLACE "[" "<ab>" lista "${lista}")
string(REPLACE "]" "<cd>" lista "${lista}")
string(REPLACE ";" "<pc>" lista "${lista}")
string(REPLACE "\n" ";" lineas "${lista}")

set(contenido "")
set(suite "")
set(suites "")
macro(entrada nombre filtro limite)
  string(REPLACE "<ab>" "[" _n "${nombre}")
  string(REPLACE "<cd>" "]" _n "${_n}")
  string(REPLACE "<pc>" ";" _n "${_n}")
  string(REPLACE "<ab>" "[" _f "${filtro}")
  string(REPLACE "<cd>" "]" _f "${_f}")
  string(REPLACE "<pc>" ";" _f "${_f}")
  set(_coste "")
  if(DEFINED "coste.${_n}")
    set(_coste " COST ${coste.${_n}}")
  endif()
  string(APPEND contenido
    "add_test([==[${_n}]==] \"${PROGRAMA}\" [==[--gtest_filter=${_f}]==])\n"
    "set_tests_properties([==[${_n}]==] PROPERTIES ENVIRONMENT [==[${ENTORNO}]==] TIMEOUT ${limite} SKIP_RETURN_CODE 77${_coste})\n")
endmacro()

# POR_CASO names suites (each case an entry of its own) and single cases, `Suite.Case`
# (that case an entry of its own, left out of its suite's entry): a case that some machines
# skip (root writes anything) then shows as skipped by itself, and its suite as passed.
set(casos_aparte "")
foreach(p IN LISTS POR_CASO)
  if(p MATCHES "\\.")
    list(APPEND casos_aparte "${p}")
  endif()
endforeach()
set(casos_vistos "")

foreach(linea IN LISTS lineas)
  if(linea STREQUAL "" OR linea MATCHES "^Running main")
    continue()
  endif()
  string(REGEX REPLACE " *#.*$" "" linea "${linea}")
  if(linea MATCHES "^  (.+)$")
    set(caso "${suite}.${CMAKE_MATCH_1}")
    if(suite IN_LIST POR_CASO OR caso IN_LIST casos_aparte)
      entrada("${caso}" "${caso}" ${LIMITE_CASO})
      list(APPEND casos_vistos "${caso}")
    endif()
  elseif(linea MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    if(suite IN_LIST suites)
      message(FATAL_ERROR "suite ${suite} listed twice")
    endif()
    list(APPEND suites "${suite}")
    if(NOT suite IN_LIST POR_CASO)
      set(fuera "")
      foreach(c IN LISTS casos_aparte)
        string(FIND "${c}" "${suite}." inicio)
        if(inicio EQUAL 0)
          list(APPEND fuera "${c}")
        endif()
      endforeach()
      if(fuera)
        list(JOIN fuera ":" fuera)
        entrada("${suite}" "${suite}.*:-${fuera}" ${LIMITE})
      else()
        entrada("${suite}" "${suite}.*" ${LIMITE})
      endif()
    endif()
  endif()
endforeach()

foreach(c IN LISTS casos_aparte)
  if(NOT c IN_LIST casos_vistos)
    message(FATAL_ERROR "${PROGRAMA} has no test ${c}")
  endif()
endforeach()

if(contenido STREQUAL "")
  message(FATAL_ERROR "${PROGRAMA} lists no test")
endif()
file(WRITE "${SALIDA}" "${contenido}")
