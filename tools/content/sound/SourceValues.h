#pragma once
// What the sound and music sources read alike: a number attribute within its range, and the name
// of the MP3 file that a sound or a piece is written to.

#include <string_view>

#include "tools/content/SourceDocument.h"

namespace tq::content::sound {

/// The attribute as a number from least to most; throws ContentError at the attribute otherwise.
double boundedNumber(const SourceAttribute& attribute, double least, double most);
/// A plain MP3 file name: no folder, not hidden.
bool isMp3FileName(std::string_view name);

} // namespace tq::content::sound
