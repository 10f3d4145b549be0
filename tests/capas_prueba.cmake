# The layers' check (capas.sh) on a small tree that breaks each rule once, beside includes
# the rules allow: it must fail and name exactly the includes of esperado.txt.
#
#   cmake -D COMPROBADOR=tests/capas.sh -D ARBOL=tests/fixtures/capas -P capas_prueba.cmake

execute_process(COMMAND bash "${COMPROBADOR}" "${ARBOL}" OUTPUT_VARIABLE salida ERROR_VARIABLE errores
  RESULT_VARIABLE resultado)
file(READ "${ARBOL}/esperado.txt" esperado)
if(resultado EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with includes against the layers:\n${salida}${errores}")
endif()
if(NOT salida STREQUAL esperado)
  message(FATAL_ERROR "the check named other includes.\nExpected:\n${esperado}\nNamed:\n${salida}${errores}")
endif()
