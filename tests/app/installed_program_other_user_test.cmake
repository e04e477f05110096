# Installs the build into a scratch prefix that only root may write, and runs the installed program as the
# user nobody: without a home of its own, then with a state folder it cannot write. Each run must succeed,
# say once on stderr that the packs' state is not kept, and write nothing into the prefix. Only root can
# run a program as another user: elsewhere the test is skipped, saying why.
#   cmake -DBUILD=<build folder> -P installed_program_other_user_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/installed_program.cmake)

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(SETPRIV setpriv)
find_program(ENV_PROGRAM env)
if(NOT uid STREQUAL "0" OR NOT SETPRIV OR NOT ENV_PROGRAM)
  finish()
  message("skipped: running the installed program as the user nobody needs root, setpriv and env")
  return()
endif()
execute_process(COMMAND id -g nobody OUTPUT_VARIABLE nobody_group OUTPUT_STRIP_TRAILING_WHITESPACE)

check_run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
folder_listing(installed ${prefix})
# The folders nobody writes in: the work folder, and a temporary folder of its own.
set(temporary ${root}/tmp)
file(MAKE_DIRECTORY ${temporary})
set(everyone OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE
             WORLD_EXECUTE)
file(CHMOD ${work} ${temporary} PERMISSIONS ${everyone})

# Runs the installed program as nobody with the environment given before `--`, and checks that it says
# once that the packs' state is not kept, and why.
function(nobody_run what why)
  list(FIND ARGN -- end)
  list(SUBLIST ARGN 0 ${end} environment)
  math(EXPR from "${end} + 1")
  list(SUBLIST ARGN ${from} -1 arguments)
  check_run("${what}" ${SETPRIV} --reuid=nobody --regid=${nobody_group} --clear-groups ${ENV_PROGRAM}
            -u XDG_STATE_HOME TMPDIR=${temporary} ${environment} ${program} ${arguments})
  string(REGEX MATCHALL "vxhost: the packs' dialog state is not kept: [^\n]*\n" notices "${err}")
  list(LENGTH notices count)
  expect("${what}: not one notice that the packs' state is not kept:\n${err}" count EQUAL 1)
  expect("${what}: the notice does not say '${why}':\n${err}" err MATCHES "${why}")
  file(GLOB left ${temporary}/*)
  expect("${what}: left in its temporary folder: ${left}" NOT left)
endfunction()

nobody_run("a pack scene as nobody without a home" "cannot make the folder '/nonexistent/.local/state/vxhost'"
           HOME=/nonexistent -- sets_the_engine.json --out homeless.obj)
expect("the run as nobody wrote no homeless.mtl" EXISTS ${work}/homeless.mtl)

# A state folder nobody has made, which is then made read-only.
set(state ${root}/state)
file(MAKE_DIRECTORY ${state})
file(CHMOD ${state} PERMISSIONS ${everyone})
check_run("vxhost --version as nobody" ${SETPRIV} --reuid=nobody --regid=${nobody_group} --clear-groups
          ${ENV_PROGRAM} XDG_STATE_HOME=${state} HOME=/nonexistent ${program} --version)
expect("nobody's first run with a state folder says it is not kept:\n${err}" NOT err MATCHES "not kept")
expect("nobody's first run kept no state in ${state}" EXISTS ${state}/${kept_pack}/creation.txt)
file(CHMOD_RECURSE ${state}/vxhost FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ
       DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
nobody_run("a pack scene as nobody with a read-only state folder" "cannot write in '${state}/vxhost/plugins/"
           XDG_STATE_HOME=${state} HOME=/nonexistent -- sets_the_engine.json --out read_only.obj)
expect("nobody's read-only state was changed" NOT EXISTS ${state}/${kept_pack}/engine.txt)

folder_listing(after_runs ${prefix})
expect_same_listing("the installed program run as nobody wrote into its prefix ${prefix}" "${installed}"
                    "${after_runs}")
finish()
