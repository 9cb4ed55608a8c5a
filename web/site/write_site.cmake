# Writes the site folder OUT for a web server from the page PAGE: the page as index.html, the web
# app manifest and the icons, and the service worker sw.js (beside this file), headed by its
# version, a hash of every file of the site and of its own code, and the list of files it
# caches. A build that changes any of them brings a new worker with a cache of its own.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(icons ${here}/../../data/icons/web)
file(MAKE_DIRECTORY ${OUT}/icons)
file(COPY_FILE ${PAGE} ${OUT}/index.html ONLY_IF_DIFFERENT)
file(COPY_FILE ${here}/manifest.webmanifest ${OUT}/manifest.webmanifest ONLY_IF_DIFFERENT)
set(assets index.html manifest.webmanifest)
file(GLOB pngs RELATIVE ${icons} ${icons}/*.png)
foreach(png ${pngs})
  file(COPY_FILE ${icons}/${png} ${OUT}/icons/${png} ONLY_IF_DIFFERENT)
  list(APPEND assets icons/${png})
endforeach()
file(READ ${here}/sw.js worker)
set(hashes "")
foreach(asset ${assets})
  file(SHA256 ${OUT}/${asset} hash)
  string(APPEND hashes "${hash} ${asset}\n")
endforeach()
string(SHA256 version "${hashes}${worker}")
string(SUBSTRING ${version} 0 16 version)
list(JOIN assets "', '" names)
file(WRITE ${OUT}/sw.js
  "// Written by the build: this build's version and the site's files.\n"
  "const version = '${version}';\n"
  "const assets = ['${names}'];\n"
  "${worker}")
