#pragma once
// What the battle stage and map builders share: reading whole numbers from their sources, the
// file's form (a text header, then one AMF3 value) and the time of a folder's newest source.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"
#include "tools/content/SourceDocument.h"

namespace tq::content::battle {

/// The attribute as a whole number; refuses other text with the attribute's line.
int intOf(const SourceNode& node, std::string_view name);
/// The attribute as a whole number, or the fallback when it is absent.
int intOr(const SourceNode& node, std::string_view name, int fallback);
/// The names (without ".xml") of the sources in the folder, in name order; none without it.
std::vector<std::string> sourceNames(const std::filesystem::path& folder);
/// The newest time of the folder, its files and the files of its subfolders.
std::filesystem::file_time_type newestIn(const std::filesystem::path& folder);
/// An unsigned 16-bit length and that many bytes of UTF-8, then the value in AMF3.
rt::Bytes battleFile(std::string_view header, const rt::Value& body);

} // namespace tq::content::battle
