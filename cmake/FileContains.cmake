# cmake -DFILE=... -DPATTERN=... -P FileContains.cmake: fails unless FILE holds PATTERN.
file(READ "${FILE}" text)
string(FIND "${text}" "${PATTERN}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${FILE} does not hold '${PATTERN}'")
endif()
