# brevanto_gzip(TARGET FILE): compresses FILE (a file made in the build folder)
# into FILE.gz at build time, as Debian wants manual pages and changelogs: at
# the best compression, without a time stamp, so that every build of the same
# text gives the same bytes. TARGET builds it with "all".
function(brevanto_gzip target file)
    get_filename_component(folder ${file} DIRECTORY)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND gzip -9 -n -f -k ${name}
        WORKING_DIRECTORY ${folder}
        DEPENDS ${file}
        COMMENT "Compressing ${name}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${file}.gz)
endfunction()
