# Installs the build into a scratch prefix that holds a file of its own, and runs the installed program from
# a folder of its own as a user with a state folder: it must find its modules in the prefix, not in the
# build, write the default scene, keep the packs' dialog state in the user's state folder from one run to
# the next and write nothing into the prefix; the uninstall target must then leave the prefix as it was
# before the install, and the user's state as it is.
#   cmake -DBUILD=<build folder> -P installed_program_test.cmake   (the prefix goes under $TMPDIR, or /tmp)
include(${CMAKE_CURRENT_LIST_DIR}/installed_program.cmake)

file(WRITE ${prefix}/lib/other/notes.txt "not the install's\n")
folder_listing(before_install ${prefix})
check_run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
# Each start of a pack writes its state: what the build remembered must not come along.
file(GLOB_RECURSE state ${prefix}/lib/vxhost/plugins/*/Presets/engine.txt ${prefix}/lib/vxhost/plugins/*/Presets/creation.txt)
expect("the build's remembered pack state was installed: ${state}" NOT state)
folder_listing(installed ${prefix})

set(state ${root}/state)
set(home ${root}/home)
file(MAKE_DIRECTORY ${home})
# Runs the installed program as the user whose state folder is `state`.
macro(user_run what)
  check_run("${what}" ${CMAKE_COMMAND} -E env XDG_STATE_HOME=${state} HOME=${home} ${program} ${ARGN})
  expect("${what}: the packs' state is said not to be kept:\n${err}" NOT err MATCHES "not kept")
endmacro()

user_run("vxhost --version" --version)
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

user_run("the default scene")
expect("the default scene wrote no out/default.obj:\n${out}" EXISTS ${work}/out/default.obj AND EXISTS ${work}/out/default.mtl)

# The engine one run sets is the user's, and the next run's dialog opens with it; a fresh run's does not,
# and changes nothing of it.
user_run("a pack scene setting the engine" sets_the_engine.json --out set.obj)
set(engine_file ${state}/${kept_pack}/engine.txt)
expect("the pack kept no engine in the user's state folder ${state}" EXISTS ${engine_file})
file(READ ${engine_file} engine)
expect("the pack kept the engine '${engine}', not Arnold's 2" engine STREQUAL "2")
user_run("a pack scene taking the kept engine" takes_the_kept_engine.json --out kept.obj)
file(READ ${work}/kept.mtl materials)
expect("the next run's dialog did not open with the kept engine (Arnold):\n${materials}" materials MATCHES "newmtl ARN-")
user_run("--fresh-state" takes_the_kept_engine.json --out fresh.obj --fresh-state)
file(READ ${work}/fresh.mtl materials)
expect("a --fresh-state run took the kept engine:\n${materials}" NOT materials MATCHES "newmtl ARN-")
file(READ ${engine_file} engine)
expect("a --fresh-state run changed the kept engine to '${engine}'" engine STREQUAL "2")

# A relative XDG_STATE_HOME counts for none: the state goes under HOME.
check_run("a relative XDG_STATE_HOME" ${CMAKE_COMMAND} -E env XDG_STATE_HOME=relative HOME=${home} ${program} --version)
expect("a relative XDG_STATE_HOME was not passed over for HOME's .local/state"
       EXISTS ${home}/.local/state/${kept_pack}/creation.txt AND NOT EXISTS ${work}/relative)

folder_listing(after_runs ${prefix})
expect_same_listing("the installed program wrote into its prefix ${prefix}" "${installed}" "${after_runs}")

check_run("the uninstall target" ${CMAKE_COMMAND} --build ${BUILD} --target uninstall)
folder_listing(after_uninstall ${prefix})
expect_same_listing("the uninstall did not leave ${prefix} as it was before the install" "${before_install}"
                    "${after_uninstall}")
expect("the uninstall removed the user's kept state" EXISTS ${engine_file})
finish()
