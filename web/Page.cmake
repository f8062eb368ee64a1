# The page: sinkhole.js, sinkhole.wasm and sinkhole.data (the assets and the fonts the desktop takes
# from the system), next to index.html, in the build folder's web/ (make web copies them to build-web/).
set(page ${CMAKE_BINARY_DIR}/page)
file(MAKE_DIRECTORY ${page})
set_target_properties(sinkhole PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${page})
set(dejavu /usr/share/fonts/truetype/dejavu)
target_link_options(sinkhole PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sTOTAL_STACK=5242880 -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0 -sINVOKE_RUN=1
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ENV','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${dejavu}/DejaVuSans.ttf@${dejavu}/DejaVuSans.ttf"
    "SHELL:--preload-file ${dejavu}/DejaVuSans-Bold.ttf@${dejavu}/DejaVuSans-Bold.ttf")
add_custom_command(TARGET sinkhole POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${page}/index.html)
