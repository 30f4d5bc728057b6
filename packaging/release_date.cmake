# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it builds the package: the files of the package and
# the package's own archives are dated by the release in the changelog, so
# that every build of one release gives the same bytes. A SOURCE_DATE_EPOCH
# of the caller's wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KAVMELO_RELEASE_EPOCH})
endif()
