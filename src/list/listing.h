// The stored events as plain text, in six arrangements.
#pragma once

#include "store/language.h"
#include "store/settings.h"

namespace basDorvik {

enum class Listing { Yearly, Monthly, Weekly, OnceOnly, All, AllSorted };

// Read afresh from the settings file. Every line ends with CR LF.
QString ListingText(const Settings& settings, Listing listing, Language language);

} // namespace basDorvik
