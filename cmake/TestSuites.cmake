# Read by ctest: the tests of one test program, as one ctest test for each of its suites.
#
# tq_add_test_suites(<program> <working directory> <milliseconds per test> <file of the tests>)
#
# A program start costs a quarter of a second under the sanitizers, more than most unit tests take,
# so a suite's tests run together in one process. The program is asked for its suites when it is
# newer than the file of the tests written from its last answer.

function(tq_add_test_suites program working_directory milliseconds_per_test tests_file)
    get_filename_component(name "${program}" NAME)
    if(NOT EXISTS "${program}")
        add_test("${name}_NOT_BUILT" "${name}_NOT_BUILT")
        return()
    endif()
    if(NOT EXISTS "${tests_file}" OR NOT "${tests_file}" IS_NEWER_THAN "${program}"
       OR NOT "${tests_file}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
       OR NOT "${tests_file}" IS_NEWER_THAN "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
        execute_process(COMMAND "${program}" --gtest_list_tests
            WORKING_DIRECTORY "${working_directory}"
            TIMEOUT 60
            OUTPUT_VARIABLE listing
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${listing}")
        endif()
        # A suite's line is its name and a full stop, perhaps followed by a comment of its type
        # parameter; each of its tests follows on a line of its own, indented.
        string(REPLACE ";" "" listing "${listing}")
        string(REPLACE "\n" ";" lines "${listing}")
        set(suites)
        set(suite)
        foreach(line IN LISTS lines)
            if(line MATCHES "^([^ #]+)\\.( *#.*)?$")
                set(suite "${CMAKE_MATCH_1}")
                list(APPEND suites "${suite}")
                set("count_${suite}" 0)
            elseif(suite AND line MATCHES "^  [^ ]")
                math(EXPR "count_${suite}" "${count_${suite}} + 1")
            endif()
        endforeach()
        set(script "")
        foreach(suite IN LISTS suites)
            # A first run, which knows no times yet, starts the suites of the highest cost first.
            math(EXPR cost "${count_${suite}} * ${milliseconds_per_test}")
            math(EXPR seconds "${cost} / 1000")
            math(EXPR thousandths "${cost} % 1000 + 1000")
            string(SUBSTRING "${thousandths}" 1 3 thousandths)
            string(APPEND script
                "add_test([==[${suite}]==] [==[${program}]==] [==[--gtest_filter=${suite}.*]==])\n"
                "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${working_directory}]==]"
                " COST ${seconds}.${thousandths})\n")
        endforeach()
        file(WRITE "${tests_file}" "${script}")
    endif()
    include("${tests_file}")
endfunction()
