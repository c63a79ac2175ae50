/*
 * Keeps its package alive while shown and lets go of it on disposal.
 */
#include "runtime/load/PackageContent.h"

namespace rt {

PackageContent::PackageContent(Ref<Package> package) : package_(std::move(package)) {}

PackageContent::~PackageContent() = default;

void PackageContent::dispose() {
    package_ = nullptr;
    Sprite::dispose();
}

} // namespace rt
