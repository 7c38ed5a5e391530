// The text that goes on paper: a listing under a dated heading.
#pragma once

#include "store/language.h"

#include <QDate>

namespace basDorvik {

QString PrintoutText(const QString& listing, QDate today, Language language);

} // namespace basDorvik
