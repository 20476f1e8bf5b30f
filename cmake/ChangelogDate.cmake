# Turns a release date written as YYYY-MM-DD into the date line of a Debian changelog entry
# ("Tue, 15 Dec 2026 12:00:00 +0000"). The time of day is fixed, so the entry depends on the
# release date alone and not on when the package is built.
function(rovidex_changelog_date iso_date out_var)
    if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "The release date '${iso_date}' is not written as YYYY-MM-DD")
    endif()
    set(year ${CMAKE_MATCH_1})
    math(EXPR month "${CMAKE_MATCH_2}")
    set(day ${CMAKE_MATCH_3})
    if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
        message(FATAL_ERROR "The release date '${iso_date}' has no such month or day")
    endif()

    # The day of the week by Sakamoto's method: 0 is Sunday. January and February count as the
    # last months of the year before, so that a leap day falls at the end of that year.
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR month_index "${month} - 1")
    list(GET month_offsets ${month_index} month_offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday_index
         "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${month_offset} + ${day}) % 7")

    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday_index} weekday)
    list(GET months ${month_index} month_name)
    set(${out_var} "${weekday}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
