# Installs the build into a scratch prefix and runs the installed program from a folder of its own: it must
# find its modules in the prefix, not in the build, and write the default scene.
#   cmake -DBUILD=<build folder> -P installed_program_test.cmake   (the prefix goes under $TMPDIR, or /tmp)
set(scratch $ENV{TMPDIR})
if(NOT scratch)
  set(scratch /tmp)
endif()
string(RANDOM LENGTH 8 suffix)
set(prefix ${scratch}/vx_install_${suffix})
set(work ${prefix}/work)
file(MAKE_DIRECTORY ${work})

function(check_run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${work} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    file(REMOVE_RECURSE ${prefix})
    message(FATAL_ERROR "${what} failed (${code}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Fails with `message` unless the condition given after it holds.
function(expect message)
  if(NOT (${ARGN}))
    file(REMOVE_RECURSE ${prefix})
    message(FATAL_ERROR "${message}")
  endif()
endfunction()

check_run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
set(program ${prefix}/bin/vxhost)
# Each start of a pack writes its state: what the build remembered must not come along.
file(GLOB_RECURSE state ${prefix}/lib/vxhost/plugins/*/Presets/engine.txt ${prefix}/lib/vxhost/plugins/*/Presets/creation.txt)
expect("the build's remembered pack state was installed: ${state}" NOT state)

check_run("vxhost --version" ${program} --version)
string(FIND "${out}" "plug-in folder ${prefix}/lib/vxhost/plugins\n" at)
expect("the installed program does not name its own plug-in folder:\n${out}" at GREATER -1)
foreach(module shapeworks verdanix sylvanset1 sylvanset2)
  string(FIND "${out}" "module ${module} (${prefix}/lib/vxhost/plugins/${module}/" at)
  expect("the installed program did not load ${module} from the prefix:\n${out}" at GREATER -1)
endforeach()
expect("the installed modules lack resources:\n${err}" NOT err MATCHES "warning")

# The packs' preset files and the preset thumbnails are installed with them.
file(GLOB tree_presets ${prefix}/lib/vxhost/plugins/sylvanset1/Presets/01-AbiesGrandis*)
expect("no tree pack preset files were installed" tree_presets)
file(GLOB_RECURSE thumbnails ${prefix}/lib/vxhost/plugins/sylvanset2/*.png ${prefix}/lib/vxhost/plugins/sylvanset2/*.jpg)
expect("no shrub pack images were installed" thumbnails)

check_run("the default scene" ${program})
expect("the default scene wrote no out/default.obj:\n${out}" EXISTS ${work}/out/default.obj AND EXISTS ${work}/out/default.mtl)
file(REMOVE_RECURSE ${prefix})
