# Copies the engine headers that the installed C++ interface needs into one
# folder, brevanto/, with their includes of each other ("complex/TComplex.h")
# rewritten to the installed names ("brevanto/TComplex.h").
# Usage: cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -DHEADERS="complex/TComplex.h;..." -P this
foreach(header IN LISTS HEADERS)
    file(READ ${SOURCE_DIR}/${header} text)
    string(REGEX REPLACE "#include \"(complex|parser|component)/([A-Za-z]+\\.h)\""
                         "#include \"brevanto/\\2\"" text "${text}")
    get_filename_component(name ${header} NAME)
    file(WRITE ${OUTPUT_DIR}/${name}.new "${text}")
    # Rewritten only when changed, so that what includes them is not rebuilt.
    file(COPY_FILE ${OUTPUT_DIR}/${name}.new ${OUTPUT_DIR}/${name} ONLY_IF_DIFFERENT)
    file(REMOVE ${OUTPUT_DIR}/${name}.new)
endforeach()
