# cmake -DINPUT=file -DOUTPUT=file.cpp -DFUNCTION=Name -P Embed.cmake: writes a source that defines
# `std::string_view Name()`, returning the bytes of INPUT.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${hex}")
file(WRITE ${OUTPUT}.tmp "// Made by cmake/Embed.cmake from ${INPUT}; do not edit.\n#include <string_view>\n\n"
                         "namespace {\nconstexpr char BYTES[] = {${bytes} '\\0'};\n}\n\n"
                         "std::string_view ${FUNCTION}() {\n    return {BYTES, sizeof BYTES - 1};\n}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
