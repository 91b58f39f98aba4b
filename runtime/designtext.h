#pragma once

#include <QString>

namespace rt {

// Decodes a text of a stored design from its Windows-1252 bytes.
QString fromDesignText(const char* text);

} // namespace rt
