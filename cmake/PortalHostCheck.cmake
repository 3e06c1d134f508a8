# The check every portal host setting passes: a bare host name of lower-case
# letters, digits, dots and hyphens (it goes into generated XML and into links).
#
# Included by cmake/PortalHosts.cmake; also runs on its own, for tests:
#   cmake -DMARVESTA_CHECK_HOST=www.example.org -P cmake/PortalHostCheck.cmake
function(marvesta_check_portal_host var value)
  if(NOT "${value}" MATCHES "^[a-z0-9.-]+$")
    message(FATAL_ERROR "${var} is \"${value}\": a portal host must be a bare host name of a-z, 0-9, '.' and '-'")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  marvesta_check_portal_host(MARVESTA_CHECK_HOST "${MARVESTA_CHECK_HOST}")
endif()
