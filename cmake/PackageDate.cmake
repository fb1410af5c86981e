# Read by cpack before it packs: every date in a package is the last
# commit's, as SOURCE_DATE_EPOCH gives it, so that a package rebuilt from the
# same commit is the same file. A date set by the caller stands; outside a
# git checkout the packages carry the time they were made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_QUORVELT_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_date OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE git_failed ERROR_QUIET)
    if(git_failed EQUAL 0 AND commit_date MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${commit_date}")
    endif()
endif()
