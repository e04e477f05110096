# What the tests of the installed program share: a scratch folder under $TMPDIR (or /tmp) holding the
# prefix, the folder the program runs in and the users' state folders; checks that, failing, restore the
# build's install records and remove the scratch folder; and listings of a folder to compare.
#   BUILD: the build folder the tests install from
set(scratch $ENV{TMPDIR})
if(NOT scratch)
  set(scratch /tmp)
endif()
string(RANDOM LENGTH 8 suffix)
set(root ${scratch}/vx_install_${suffix})
set(prefix ${root}/prefix)
set(work ${root}/work)
set(program ${prefix}/bin/vxhost)
file(MAKE_DIRECTORY ${work})

# A test's install rewrites the build's records of its last install, which the uninstall target reads:
# those of the user's own install are kept aside and put back.
set(install_records install_manifest.txt install_folders.txt)
file(MAKE_DIRECTORY ${root}/records)
foreach(record IN LISTS install_records)
  if(EXISTS ${BUILD}/${record})
    file(COPY ${BUILD}/${record} DESTINATION ${root}/records)
  endif()
endforeach()

function(finish)
  foreach(record IN LISTS install_records)
    file(REMOVE ${BUILD}/${record})
    if(EXISTS ${root}/records/${record})
      file(COPY ${root}/records/${record} DESTINATION ${BUILD})
    endif()
  endforeach()
  file(REMOVE_RECURSE ${root})
endfunction()

# Runs the command after `what` in the work folder; it must exit 0. Its output is left in `out` and `err`.
function(check_run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${work} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    finish()
    message(FATAL_ERROR "${what} failed (${code}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Fails with `message` unless the condition given after it holds.
function(expect message)
  if(NOT (${ARGN}))
    finish()
    message(FATAL_ERROR "${message}")
  endif()
endfunction()

# Every file and folder under `folder`, one a line: a folder as such, a link with what it names, a file with
# its time and its digest.
function(folder_listing out folder)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true ${folder}/*)
  list(SORT entries)
  set(listing "")
  foreach(entry IN LISTS entries)
    if(IS_SYMLINK ${entry})
      file(READ_SYMLINK ${entry} target)
      string(APPEND listing "${entry} -> ${target}\n")
    elseif(IS_DIRECTORY ${entry})
      string(APPEND listing "${entry}/\n")
    else()
      file(TIMESTAMP ${entry} time "%Y-%m-%dT%H:%M:%S")
      file(SHA256 ${entry} digest)
      string(APPEND listing "${entry} ${time} ${digest}\n")
    endif()
  endforeach()
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

# Fails with `message` and the lines that differ unless the listings `before` and `after` are the same.
function(expect_same_listing message before after)
  if(before STREQUAL after)
    return()
  endif()
  string(REPLACE "\n" ";" was "${before}")
  string(REPLACE "\n" ";" is "${after}")
  set(gone ${was})
  list(REMOVE_ITEM gone ${is})
  set(new ${is})
  list(REMOVE_ITEM new ${was})
  list(JOIN gone "\n  " gone)
  list(JOIN new "\n  " new)
  finish()
  message(FATAL_ERROR "${message}\nbefore only:\n  ${gone}\nafter only:\n  ${new}")
endfunction()

# Two pack scenes: a tree dressed in Arnold materials, the one setting the dialog's engine (which the
# pack keeps), the other taking the engine the dialog opens with.
set(sets_the_engine [[{"engines": ["Arnold"], "actions": [
    {"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "press": 20000},
    {"command": 1041067, "set": {"10710": 2}, "press": 10780}]}]])
set(takes_the_kept_engine [[{"engines": ["Arnold"], "actions": [
    {"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "press": 20000},
    {"command": 1041067, "press": 10780}]}]])
file(WRITE ${work}/sets_the_engine.json "${sets_the_engine}")
file(WRITE ${work}/takes_the_kept_engine.json "${takes_the_kept_engine}")
# The tree pack's state files under a user's state folder STATE.
set(kept_pack vxhost/plugins/sylvanset1/Presets)
