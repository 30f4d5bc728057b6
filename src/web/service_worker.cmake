# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker, OUTPUT, from TEMPLATE, its cache named by
# the SHA-256 of the page's files FILES (a list), so that a changed page is
# fetched anew.
#   cmake -DTEMPLATE=… -DOUTPUT=… -DFILES=… -P service_worker.cmake
set(hashes "")
foreach(file IN LISTS FILES)
    file(SHA256 ${file} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA256 PAGE_HASH "${hashes}")
string(SUBSTRING ${PAGE_HASH} 0 16 PAGE_HASH)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
