# Runs one program and checks how it ended, for tests that need more than ctest's own checks.
#   -DCOMMAND=a;b;c       the program and its arguments (a list)
#   -DWORKDIR=DIR         where it runs (made empty first)
#   -DEXIT_CODE=N         the exit code it must give
#   -DOUTPUT=t1;t2        texts its output (stdout and stderr together) must contain, literally
#                         (in OUTPUT and FILE_TEXTS a ' stands for a double quote)
#   -DFILES=f1;f2         files below WORKDIR it must have written, not empty
#   -DFILE_TEXTS=f|t;...  a file below WORKDIR and a text it must contain, literally
#   -DSCRIPT_TEXT=s       when given, written to WORKDIR/run.script first ('|' starts a new line)
cmake_minimum_required(VERSION 3.16)

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
if(DEFINED SCRIPT_TEXT)
  string(REPLACE "|" "\n" script "${SCRIPT_TEXT}")
  file(WRITE "${WORKDIR}/run.script" "${script}\n")
endif()

execute_process(COMMAND ${COMMAND}
                WORKING_DIRECTORY "${WORKDIR}"
                RESULT_VARIABLE code
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
set(all "${out}${err}")
set(problems "")

if(NOT code STREQUAL "${EXIT_CODE}")
  string(APPEND problems "exit code ${code}, expected ${EXIT_CODE}\n")
endif()
foreach(text IN LISTS OUTPUT)
  string(REPLACE "'" "\"" text "${text}")
  string(FIND "${all}" "${text}" at)
  if(at EQUAL -1)
    string(APPEND problems "the output lacks: ${text}\n")
  endif()
endforeach()
foreach(f IN LISTS FILES)
  if(NOT EXISTS "${WORKDIR}/${f}")
    string(APPEND problems "no file ${f}\n")
  else()
    file(SIZE "${WORKDIR}/${f}" size)
    if(size EQUAL 0)
      string(APPEND problems "the file ${f} is empty\n")
    endif()
  endif()
endforeach()
foreach(pair IN LISTS FILE_TEXTS)
  string(FIND "${pair}" "|" bar)
  string(SUBSTRING "${pair}" 0 ${bar} f)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${pair}" ${from} -1 text)
  string(REPLACE "'" "\"" text "${text}")
  if(NOT EXISTS "${WORKDIR}/${f}")
    string(APPEND problems "no file ${f}\n")
  else()
    file(READ "${WORKDIR}/${f}" content)
    string(FIND "${content}" "${text}" at)
    if(at EQUAL -1)
      string(APPEND problems "${f} lacks: ${text}\n")
    endif()
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "${problems}--- output ---\n${all}")
endif()
