# The game's own command line, through main(): what a mistyped or misplaced flag says, and that
# the right ones run. STDERR: expressions standard error must match; ABSENT: a text the output
# must not hold; CREATES: a file the run must write; UNTOUCHED: a folder it must not make. <save> in ARGS is a save folder of the
# case's own under the build folder (a second copy of the game on one save would stop at once,
# so cases running side by side share none).
set(_default_data ${CMAKE_CURRENT_BINARY_DIR}/command-line-data)
function(gh_command_line name)
  cmake_parse_arguments(PARSE_ARGV 1 c "" "RC;ABSENT;CREATES;UNTOUCHED" "ARGS;STDERR")
  list(JOIN c_ARGS "|" args)
  set(save "${CMAKE_CURRENT_BINARY_DIR}/command-line-save/${name}")
  string(REPLACE "<save>" "${save}" args "${args}")
  string(REPLACE "<save>" "${save}" creates "${c_CREATES}")
  list(JOIN c_STDERR "|" stderr)
  add_test(NAME glimmerhold.command_line.${name}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:glimmerhold> "-DARGS=${args}" -DRC=${c_RC}
            "-DSTDERR=${stderr}" "-DABSENT=${c_ABSENT}" "-DCREATES=${creates}"
            "-DUNTOUCHED=${c_UNTOUCHED}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/start/RunCommandLine.cmake)
  set_tests_properties(glimmerhold.command_line.${name} PROPERTIES
    ENVIRONMENT "XDG_DATA_HOME=${_default_data}"
    TIMEOUT 60)
endfunction()

set(_secret h19b-token-81f3c2)

# The default save is left alone: the typo stops the game before it opens one.
gh_command_line(savedir_is_a_typo_with_a_hint ARGS --savedir <save> --headless --frames 3 RC 2
  STDERR "unknown flag --savedir. did you mean --saveDir.\n" "glimmerhold --help lists the flags"
  UNTOUCHED ${_default_data}/glimmerhold)
gh_command_line(saveDir_with_equals_runs ARGS --saveDir=<save> --headless --frames 3 RC 0
  ABSENT "unknown flag" CREATES <save>/save.db)
gh_command_line(saveDir_with_a_value_runs ARGS --frames 3 --headless --saveDir <save> RC 0
  ABSENT "unknown flag" CREATES <save>/save.db)
gh_command_line(unknown_flag_without_a_close_key ARGS --headless --wibble --frames 3 --saveDir <save> RC 2
  STDERR "unknown flag --wibble\n")
gh_command_line(secret_flag_names_its_variable ARGS --tapClientToken ${_secret} --headless --saveDir <save> RC 2
  STDERR "--tapClientToken is a secret.*GH_TAP_CLIENT_TOKEN" ABSENT ${_secret})
gh_command_line(secret_flag_with_equals ARGS --headless --tapAdMediaKey=${_secret} RC 2
  STDERR "--tapAdMediaKey is a secret.*GH_TAP_AD_MEDIA_KEY" ABSENT ${_secret})
gh_command_line(stray_word_after_a_switch ARGS --headless 600 --saveDir <save> RC 2 STDERR "'600' is not a flag")
gh_command_line(every_fault_is_listed ARGS --savedir x --frames 0 RC 2
  STDERR "unknown flag --savedir" "--frames needs a whole number above 0")
gh_command_line(settings_file_key_misspelt_warns_and_runs
  ARGS --settings ${CMAKE_CURRENT_SOURCE_DIR}/start/misspelt-settings.json --saveDir <save> --headless --frames 3
  RC 0
  STDERR "settings file '[^']*misspelt-settings.json': no setting is called 'saveDri'. it is ignored. did you mean saveDir.\n"
         "'headless' is read only from the command line")
