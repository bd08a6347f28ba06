#pragma once

#include "engine/core/Json.h"

#include <string_view>

namespace scrapline {

/// Whether a member of a template's object is one of the object's own values, and so not a component.
bool isObjectMember(std::string_view name);

/// A template's root with every "embed" and "overrides" in it written out. Problems are logged with the file's path.
Json writeOutEmbeds(const Json& root, std::string_view path);

} // namespace scrapline
