# Lays a fresh working corpus for one fuzz run: the seed corpus of the source
# tree copied into the build tree, where the fuzzer adds what it finds, and
# the folder for the inputs of failed checks.
#   cmake -DSEEDS=<seeds> -DWORK=<working corpus> -DARTIFACTS=<failed inputs> -P FreshCorpus.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB seeds "${SEEDS}/*")
file(COPY ${seeds} DESTINATION "${WORK}")
file(MAKE_DIRECTORY "${ARTIFACTS}")
