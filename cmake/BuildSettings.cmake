# What a publisher fills in, as in `cmake --preset release -DSCRAPLINE_PRIVACY_URL=https://...`.
# While an address is empty the game opens and requests nothing there.
set(SCRAPLINE_STORE_URL "" CACHE STRING "The app's store page, which the rating prompt opens")
set(SCRAPLINE_PRIVACY_URL "" CACHE STRING "The privacy document")
set(SCRAPLINE_TERMS_URL "" CACHE STRING "The terms of service")
set(SCRAPLINE_TIME_URL "" CACHE STRING "The site whose \"date\" header gives the network time")
set(SCRAPLINE_APP_KEY "" CACHE STRING "The progress analytics' app key: 24 lowercase hexadecimal digits")

string(REPEAT "[0-9a-f]" 24 app_key_form)
if(NOT SCRAPLINE_APP_KEY MATCHES "^(${app_key_form})?$")
    message(FATAL_ERROR "SCRAPLINE_APP_KEY must be empty or 24 lowercase hexadecimal digits")
endif()
