# Read by cpack before it packs: every date in a package is the last
# commit's, as SOURCE_DATE_EPOCH gives it, so that a package rebuilt from the
# same commit is the same file. A date set by the caller stands. Where git
# cannot give the commit's date (no git, or no checkout), the package carries
# the time it was made, and cpack says so and why: such a package holds the
# same files as the release, but is not the same file.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_QUORVELT_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_date OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_VARIABLE git_said ERROR_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE git_failed)
    if(git_failed EQUAL 0 AND commit_date MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${commit_date}")
    else()
        if(NOT git_said)
            # No output from git: it did not run at all (cmake says "No such
            # file or directory" in the result), or it gave no date.
            set(git_said "${git_failed}")
        endif()
        message(WARNING
            "The package is dated by this build's clock, not by the last commit: "
            "'git -C ${CPACK_QUORVELT_SOURCE_DIR} log -1' gave no date (${git_said}). "
            "Its files are the release's, but the package is not the same file. "
            "To date it by the commit, install git (apt-get install git) and build "
            "from a git checkout, or set SOURCE_DATE_EPOCH.")
    endif()
endif()
