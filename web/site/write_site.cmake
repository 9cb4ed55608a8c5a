# Writes the site folder OUT for a web server from the page PAGE: the page as index.html with
# head.html (beside this file) in place of its empty icon, the web app manifest and the icons,
# and the service worker sw.js (beside this file), headed by its version, a hash of every file
# of the site and of its own code, and each file's name and SHA-256, which the worker checks
# what it keeps against. A build that changes any of them brings a new worker with a cache of
# its own.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(icons ${here}/../../data/icons/web)
file(MAKE_DIRECTORY ${OUT}/icons)
file(READ ${PAGE} page)
file(READ ${here}/head.html head)
set(no_icon "<link rel=\"icon\" href=\"data:,\">\n")
string(FIND "${page}" "${no_icon}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no ${no_icon}")
endif()
string(SUBSTRING "${page}" 0 ${at} before)
string(LENGTH "${no_icon}" length)
math(EXPR at "${at} + ${length}")
string(SUBSTRING "${page}" ${at} -1 after)
file(WRITE ${OUT}/index.html "${before}${head}${after}")
file(COPY_FILE ${here}/manifest.webmanifest ${OUT}/manifest.webmanifest ONLY_IF_DIFFERENT)
set(assets index.html manifest.webmanifest)
file(GLOB pngs RELATIVE ${icons} ${icons}/*.png)
foreach(png ${pngs})
  file(COPY_FILE ${icons}/${png} ${OUT}/icons/${png} ONLY_IF_DIFFERENT)
  list(APPEND assets icons/${png})
endforeach()
file(READ ${here}/sw.js worker)
set(hashes "")
set(entries "")
foreach(asset ${assets})
  file(SHA256 ${OUT}/${asset} hash)
  string(APPEND hashes "${hash} ${asset}\n")
  string(APPEND entries "  '${asset}': '${hash}',\n")
endforeach()
string(SHA256 version "${hashes}${worker}")
string(SUBSTRING ${version} 0 16 version)
file(WRITE ${OUT}/sw.js
  "// Written by the build: this build's version and the site's files with their SHA-256.\n"
  "const version = '${version}';\n"
  "const files = {\n${entries}};\n"
  "${worker}")
