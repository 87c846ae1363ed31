# Writes the site's service worker with its cache named after the program's
# version and a hash of every other file of the site, so that any build
# whose files differ in a byte reaches a returning visitor: the browser
# takes a new service worker only when the worker's own bytes change.
#
#   cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -DPROJECT_VERSION=<version> -P StampServiceWorker.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable SITE TEMPLATE PROJECT_VERSION)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "StampServiceWorker.cmake needs -D${variable}=...")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE "${SITE}" LIST_DIRECTORIES false "${SITE}/*")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(manifest "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND manifest "${digest}  ${file}\n")
endforeach()
string(SHA256 QUORIN_SITE_HASH "${manifest}")
string(SUBSTRING "${QUORIN_SITE_HASH}" 0 16 QUORIN_SITE_HASH)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
