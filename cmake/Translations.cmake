# setup_add_translations(TARGET CATALOGUE SOURCE_TARGETS t... TS_FILES f...)
#
# Qt's translation workflow for one catalogue: `update_translations` runs
# lupdate over the sources of SOURCE_TARGETS into TS_FILES (translations/
# CATALOGUE_LANG.ts), the build compiles them with lrelease and embeds the .qm
# files in TARGET under :/i18n/. Trees with tests also get the pseudo-language
# (CATALOGUE_pseudo.qm in SETUP_PSEUDO_DIR), made from the first .ts file at
# build time: every text longer, accented and bracketed, so that a test sees
# any text left in English and any that does not fit.
set(SETUP_PSEUDO_DIR ${PROJECT_BINARY_DIR}/translations CACHE INTERNAL "")

function(setup_add_translations target catalogue)
    cmake_parse_arguments(arg "" "" "SOURCE_TARGETS;TS_FILES" ${ARGN})
    set(sources "")
    foreach(source_target ${arg_SOURCE_TARGETS})
        get_target_property(target_sources ${source_target} SOURCES)
        get_target_property(source_dir ${source_target} SOURCE_DIR)
        list(FILTER target_sources INCLUDE REGEX "\\.(cpp|h|ui)$")
        foreach(source ${target_sources})
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
            # What the build generates (uic's headers) holds no text of its own.
            cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${source}" NORMALIZE generated)
            if(NOT generated)
                list(APPEND sources ${source})
            endif()
        endforeach()
    endforeach()
    qt_add_translations(${target}
        TS_FILES ${arg_TS_FILES}
        SOURCES ${sources}
        INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
        # What the code no longer says leaves the catalogue; each message
        # says where it is used, relative to the catalogue, for translators.
        LUPDATE_OPTIONS -no-obsolete -locations relative)

    if(SETUP_TESTS)
        list(GET arg_TS_FILES 0 first_ts)
        get_filename_component(first_ts ${first_ts} ABSOLUTE)
        set(pseudo_ts ${SETUP_PSEUDO_DIR}/${catalogue}_pseudo.ts)
        set(pseudo_qm ${SETUP_PSEUDO_DIR}/${catalogue}_pseudo.qm)
        add_custom_command(OUTPUT ${pseudo_qm}
            COMMAND pseudo_translate ${first_ts} ${pseudo_ts}
            COMMAND Qt6::lrelease -silent ${pseudo_ts} -qm ${pseudo_qm}
            DEPENDS pseudo_translate Qt6::lrelease ${first_ts}
            COMMENT "Pseudo-translating ${catalogue}"
            VERBATIM)
        add_custom_target(${catalogue}_pseudo DEPENDS ${pseudo_qm})
        if(NOT TARGET pseudo_translations)
            add_custom_target(pseudo_translations)
        endif()
        add_dependencies(pseudo_translations ${catalogue}_pseudo)
    endif()
endfunction()
