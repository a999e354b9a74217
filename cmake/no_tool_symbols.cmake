# Fails when the game library defines an operator tool or one of its answers:
# the default build must not carry them. Run as
#   cmake -DNM=<nm> -DLIBRARY=<qv_game> -P no_tool_symbols.cmake
execute_process(COMMAND ${NM} -C --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "FirebaseManager::(tool[A-Za-z]*|_result[A-Za-z]*|__write[A-Za-z]*)" found "${symbols}")
if(found)
  list(REMOVE_DUPLICATES found)
  message(FATAL_ERROR "operator tool symbols in the default library: ${found}")
endif()
message(STATUS "no operator tool symbol in ${LIBRARY}")
