# The portal hosts: build settings, each a bare host name (no scheme, no path).
# They go into the built-in country table (game/localization/CountriesDataXml.h.in)
# and into the links the game opens, so the build refuses any value that is not
# made of lower-case letters, digits, dots and hyphens.
#
# One setting per distinct host. A host that serves several countries of a portal
# (the Spanish-language countries, the English ones, Russian and Ukrainian) is one
# setting, and a few hosts serve more than one portal (the names say which).

set(MARVESTA_PORTAL_HOST_SETTINGS "")
macro(marvesta_portal_host var value doc)
  set(${var} "${value}" CACHE STRING "${doc}")
  list(APPEND MARVESTA_PORTAL_HOST_SETTINGS ${var})
endmacro()

# The "girl" portal (this build's), 13 hosts of its own and the shared Portuguese one.
marvesta_portal_host(MARVESTA_HOST_GIRL_SPANISH "www.quillochicas.es" "girl portal: arg, mx, es, cl, co, ve, pe")
marvesta_portal_host(MARVESTA_HOST_GIRL_BR "www.quillomeninas.com.br" "girl portal: br")
marvesta_portal_host(MARVESTA_HOST_GIRL_DE "www.quillomaedchen.de" "girl portal: de")
marvesta_portal_host(MARVESTA_HOST_GIRL_FR "www.quillofilles.fr" "girl portal: fr")
marvesta_portal_host(MARVESTA_HOST_GIRL_ID "www.quillogadis.co.id" "girl portal: id")
marvesta_portal_host(MARVESTA_HOST_GIRL_ENGLISH "www.quillogirl.com" "girl portal: in, en_us")
marvesta_portal_host(MARVESTA_HOST_GIRL_IT "www.quilloragazze.it" "girl portal: it")
marvesta_portal_host(MARVESTA_HOST_GIRL_NL "www.quillomeiden.nl" "girl portal: nl")
marvesta_portal_host(MARVESTA_HOST_GIRL_PL "www.quillodziewczyny.pl" "girl portal: pl")
marvesta_portal_host(MARVESTA_HOST_GIRL_RUSSIAN "www.quillodevochki.ru" "girl portal: ru, ua")
marvesta_portal_host(MARVESTA_HOST_GIRL_SE "www.quilloflickor.se" "girl portal: se")
marvesta_portal_host(MARVESTA_HOST_GIRL_UK "www.quillogirl.co.uk" "girl portal: en_uk")
marvesta_portal_host(MARVESTA_HOST_GIRL_TR "www.quillokizlar.com.tr" "girl portal: tr")

# Shared between portals.
marvesta_portal_host(MARVESTA_HOST_FAMILY_TWEEN_GIRL_PT "www.quillojogos.pt" "family, tween and girl portals: pt")
marvesta_portal_host(MARVESTA_HOST_FAMILY_SPANISH "www.quillojuegos.com"
                     "family portal: arg, mx, es, cl, co, ve, pe; tween portal: arg, mx")
marvesta_portal_host(MARVESTA_HOST_FAMILY_TWEEN_BR "www.quillojogos.com.br" "family and tween portals: br")
marvesta_portal_host(MARVESTA_HOST_FAMILY_TWEEN_PL "www.quillogry.pl" "family and tween portals: pl")

# The "family" portal's own hosts.
marvesta_portal_host(MARVESTA_HOST_FAMILY_DE "www.quillospiele.de" "family portal: de")
marvesta_portal_host(MARVESTA_HOST_FAMILY_FR "www.quillojeux.fr" "family portal: fr")
marvesta_portal_host(MARVESTA_HOST_FAMILY_ID "www.quillopermainan.co.id" "family portal: id")
marvesta_portal_host(MARVESTA_HOST_FAMILY_ENGLISH "www.quillofamily.com" "family portal: in, en_us")
marvesta_portal_host(MARVESTA_HOST_FAMILY_IT "www.quillogiochi.it" "family portal: it")
marvesta_portal_host(MARVESTA_HOST_FAMILY_NL "www.quillospelletjes.nl" "family portal: nl")
marvesta_portal_host(MARVESTA_HOST_FAMILY_RUSSIAN "www.quilloigry.ru" "family portal: ru, ua")
marvesta_portal_host(MARVESTA_HOST_FAMILY_SE "www.quillospel.se" "family portal: se")
marvesta_portal_host(MARVESTA_HOST_FAMILY_UK "www.quillofamily.co.uk" "family portal: en_uk")
marvesta_portal_host(MARVESTA_HOST_FAMILY_TR "www.quillooyun.com.tr" "family portal: tr")

# The "tween" portal's own hosts.
marvesta_portal_host(MARVESTA_HOST_TWEEN_SPANISH "www.quillotween.es" "tween portal: es, cl, co, ve, pe")
marvesta_portal_host(MARVESTA_HOST_TWEEN_DE "www.quillotween.de" "tween portal: de")
marvesta_portal_host(MARVESTA_HOST_TWEEN_FR "www.quillotween.fr" "tween portal: fr")
marvesta_portal_host(MARVESTA_HOST_TWEEN_ID "www.quillotween.co.id" "tween portal: id")
marvesta_portal_host(MARVESTA_HOST_TWEEN_ENGLISH "www.quillotween.com" "tween portal: in, en_uk, en_us")
marvesta_portal_host(MARVESTA_HOST_TWEEN_IT "www.quillotween.it" "tween portal: it")
marvesta_portal_host(MARVESTA_HOST_TWEEN_NL "www.quillotween.nl" "tween portal: nl")
marvesta_portal_host(MARVESTA_HOST_TWEEN_RUSSIAN "www.quillotween.ru" "tween portal: ru, ua")
marvesta_portal_host(MARVESTA_HOST_TWEEN_SE "www.quillotween.se" "tween portal: se")
marvesta_portal_host(MARVESTA_HOST_TWEEN_TR "www.quillotween.com.tr" "tween portal: tr")

# One host each.
marvesta_portal_host(MARVESTA_HOST_KELBO "www.kelboquillo.com" "kelbo portal: every country")
marvesta_portal_host(MARVESTA_HOST_TEEN "www.quilloteen.com" "teen portal: en_us")
marvesta_portal_host(MARVESTA_HOST_PLINX "www.plinxquillo.nl" "plinx portal: nl")

# The publisher's sites; the China site is also the "china" portal's host.
marvesta_portal_host(MARVESTA_HOST_CHINA_SITE "www.zodidedozav.cn" "the publisher's China site, the china portal's host")
marvesta_portal_host(MARVESTA_HOST_CORPORATE_SITE "www.zodidedozav.com" "the publisher's corporate site (the copyright link)")

# The publisher's and the maker's own hosts: served from one of them, links carry no tracking query.
marvesta_portal_host(MARVESTA_HOST_OWN_GAMES "games.zodidedozav.com" "own host: the publisher's games host")
marvesta_portal_host(MARVESTA_HOST_OWN_MAKER_TEST "test.mirelgames.net" "own host: the maker's test host")
marvesta_portal_host(MARVESTA_HOST_OWN_DEVELOPMENT "dev.zodidedozav.com" "own host: the publisher's development host")
marvesta_portal_host(MARVESTA_HOST_OWN_SANDBOX "sandbox.zodidedozav.com" "own host: the publisher's sandbox host")

include(${CMAKE_CURRENT_LIST_DIR}/PortalHostCheck.cmake)
foreach(var IN LISTS MARVESTA_PORTAL_HOST_SETTINGS)
  marvesta_check_portal_host(${var} "${${var}}")
endforeach()
