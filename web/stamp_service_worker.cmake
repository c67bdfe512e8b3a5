# Writes the service worker for the page in SITE: the list of the page's files and a version that
# is a hash of them all, so that every build that changes a file is a new cache.
# Usage: cmake -DSITE=DIR -DTEMPLATE=service_worker.js -P stamp_service_worker.cmake
file(GLOB_RECURSE paths RELATIVE ${SITE} ${SITE}/*)
list(FILTER paths EXCLUDE REGEX "^(service_worker\\.js|bench-scripts/.*)$")
list(SORT paths)
set(hashes "")
set(listed "")
foreach(path ${paths})
  file(SHA256 ${SITE}/${path} hash)
  string(APPEND hashes "${path} ${hash}\n")
  string(APPEND listed "'${path}', ")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
string(REGEX REPLACE ", $" "" PAGE_FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
